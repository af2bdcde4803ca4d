#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Italian.
const VantrelShellStrings vantrelShellStringsIt{
    .switchToDark = u"Passa al tema scuro",
    .switchToSystem = u"Tema di sistema",
    .switchToLight = u"Passa al tema chiaro",
    .languageTooltip = u"Lingua dell'interfaccia",
    .aboutMenu = u"Informazioni",
    .freeToUse = u"Questa utility è gratuita: usala e condividila.",
    .tagline = u"utility per il tuo PC",
    .feedbackLink = u"Feedback su " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsIt{
    .viewLicenses = u"Visualizza licenze",
    .close = u"Chiudi",
    .licensesTitle = u"Licenze",
    .showMenu = u"Mostra menu",
};

// clang-format on

} // namespace vantrel
