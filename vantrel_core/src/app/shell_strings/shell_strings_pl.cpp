#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Polish.
const VantrelShellStrings vantrelShellStringsPl{
    .switchToDark = u"Przełącz na ciemny motyw",
    .switchToSystem = u"Motyw systemowy",
    .switchToLight = u"Przełącz na jasny motyw",
    .languageTooltip = u"Język interfejsu",
    .aboutMenu = u"O programie",
    .freeToUse = u"To narzędzie jest bezpłatne — korzystaj i udostępniaj.",
    .tagline = u"narzędzia dla Twojego komputera",
    .feedbackLink = u"Opinie na " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsPl{
    .viewLicenses = u"Wyświetl licencje",
    .close = u"Zamknij",
    .licensesTitle = u"Licencje",
    .showMenu = u"Pokaż menu",
};

// clang-format on

} // namespace vantrel
