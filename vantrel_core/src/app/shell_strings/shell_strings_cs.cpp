#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Czech.
const VantrelShellStrings vantrelShellStringsCs{
    .switchToDark = u"Přepnout na tmavé téma",
    .switchToSystem = u"Systémové téma",
    .switchToLight = u"Přepnout na světlé téma",
    .languageTooltip = u"Jazyk rozhraní",
    .aboutMenu = u"O aplikaci",
    .freeToUse = u"Tento nástroj je zdarma — používejte a sdílejte.",
    .tagline = u"nástroje pro váš PC",
    .feedbackLink = u"Zpětná vazba na " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsCs{
    .viewLicenses = u"Zobrazit licence",
    .close = u"Zavřít",
    .licensesTitle = u"Licence",
    .showMenu = u"Zobrazit nabídku",
};

// clang-format on

} // namespace vantrel
