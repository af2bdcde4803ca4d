#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Dutch.
const VantrelShellStrings vantrelShellStringsNl{
    .switchToDark = u"Naar donker thema",
    .switchToSystem = u"Systeemthema",
    .switchToLight = u"Naar licht thema",
    .languageTooltip = u"Taal van de interface",
    .aboutMenu = u"Over",
    .freeToUse = u"Dit hulpmiddel is gratis — gebruik en deel het.",
    .tagline = u"hulpmiddelen voor je pc",
    .feedbackLink = u"Feedback op " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsNl{
    .viewLicenses = u"Licenties bekijken",
    .close = u"Sluiten",
    .licensesTitle = u"Licenties",
    .showMenu = u"Menu tonen",
};

// clang-format on

} // namespace vantrel
