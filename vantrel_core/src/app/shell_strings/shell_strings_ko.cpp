#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Korean.
const VantrelShellStrings vantrelShellStringsKo{
    .switchToDark = u"어두운 테마로 전환",
    .switchToSystem = u"시스템 테마",
    .switchToLight = u"밝은 테마로 전환",
    .languageTooltip = u"인터페이스 언어",
    .aboutMenu = u"정보",
    .freeToUse = u"이 도구는 무료입니다 — 사용하고 공유하세요.",
    .tagline = u"PC를 위한 도구",
    .feedbackLink = VANTREL_SITE_HOST u"에서 피드백",
};

const VantrelToolkitStrings vantrelToolkitStringsKo{
    .viewLicenses = u"라이선스 보기",
    .close = u"닫기",
    .licensesTitle = u"라이선스",
    .showMenu = u"메뉴 표시",
};

// clang-format on

} // namespace vantrel
