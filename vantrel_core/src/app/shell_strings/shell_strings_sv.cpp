#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Swedish.
const VantrelShellStrings vantrelShellStringsSv{
    .switchToDark = u"Byt till mörkt tema",
    .switchToSystem = u"Systemtema",
    .switchToLight = u"Byt till ljust tema",
    .languageTooltip = u"Gränssnittsspråk",
    .aboutMenu = u"Om",
    .freeToUse = u"Det här verktyget är gratis — använd och dela det.",
    .tagline = u"verktyg för din dator",
    .feedbackLink = u"Återkoppling på " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsSv{
    .viewLicenses = u"Visa licenser",
    .close = u"Stäng",
    .licensesTitle = u"Licenser",
    .showMenu = u"Visa meny",
};

// clang-format on

} // namespace vantrel
