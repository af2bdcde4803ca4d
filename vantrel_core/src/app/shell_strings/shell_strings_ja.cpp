#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Japanese.
const VantrelShellStrings vantrelShellStringsJa{
    .switchToDark = u"ダークテーマに切り替え",
    .switchToSystem = u"システムテーマ",
    .switchToLight = u"ライトテーマに切り替え",
    .languageTooltip = u"インターフェース言語",
    .aboutMenu = u"このアプリについて",
    .freeToUse = u"このツールは無料です。ぜひ使って共有してください。",
    .tagline = u"PCのためのツール",
    .feedbackLink = VANTREL_SITE_HOST u" でフィードバック",
};

const VantrelToolkitStrings vantrelToolkitStringsJa{
    .viewLicenses = u"ライセンスを表示",
    .close = u"閉じる",
    .licensesTitle = u"ライセンス",
    .showMenu = u"メニューを表示",
};

// clang-format on

} // namespace vantrel
