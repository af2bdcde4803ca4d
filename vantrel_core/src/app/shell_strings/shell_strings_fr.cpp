#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// French.
const VantrelShellStrings vantrelShellStringsFr{
    .switchToDark = u"Passer au thème sombre",
    .switchToSystem = u"Thème du système",
    .switchToLight = u"Passer au thème clair",
    .languageTooltip = u"Langue de l'interface",
    .aboutMenu = u"À propos",
    .freeToUse = u"Cet utilitaire est gratuit — utilisez-le et partagez-le.",
    .tagline = u"utilitaires pour votre PC",
    .feedbackLink = u"Votre avis sur " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsFr{
    .viewLicenses = u"Afficher les licences",
    .close = u"Fermer",
    .licensesTitle = u"Licences",
    .showMenu = u"Afficher le menu",
};

// clang-format on

} // namespace vantrel
