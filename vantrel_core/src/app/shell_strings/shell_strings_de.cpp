#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// German.
const VantrelShellStrings vantrelShellStringsDe{
    .switchToDark = u"Zum dunklen Design wechseln",
    .switchToSystem = u"Systemdesign",
    .switchToLight = u"Zum hellen Design wechseln",
    .languageTooltip = u"Sprache der Oberfläche",
    .aboutMenu = u"Über",
    .freeToUse = u"Dieses Werkzeug ist kostenlos — nutzen und weitergeben.",
    .tagline = u"Werkzeuge für Ihren PC",
    .feedbackLink = u"Feedback auf " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsDe{
    .viewLicenses = u"Lizenzen anzeigen",
    .close = u"Schließen",
    .licensesTitle = u"Lizenzen",
    .showMenu = u"Menü anzeigen",
};

// clang-format on

} // namespace vantrel
