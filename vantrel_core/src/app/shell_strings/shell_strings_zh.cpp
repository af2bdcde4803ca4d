#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Chinese.
const VantrelShellStrings vantrelShellStringsZh{
    .switchToDark = u"切换到深色主题",
    .switchToSystem = u"跟随系统主题",
    .switchToLight = u"切换到浅色主题",
    .languageTooltip = u"界面语言",
    .aboutMenu = u"关于",
    .freeToUse = u"本工具免费使用，欢迎分享。",
    .tagline = u"为你的电脑提供的工具",
    .feedbackLink = u"在 " VANTREL_SITE_HOST u" 上反馈",
};

const VantrelToolkitStrings vantrelToolkitStringsZh{
    .viewLicenses = u"查看许可证",
    .close = u"关闭",
    .licensesTitle = u"许可证",
    .showMenu = u"显示菜单",
};

// clang-format on

} // namespace vantrel
