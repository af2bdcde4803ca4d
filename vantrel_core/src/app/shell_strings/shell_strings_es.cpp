#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Spanish.
const VantrelShellStrings vantrelShellStringsEs{
    .switchToDark = u"Cambiar a tema oscuro",
    .switchToSystem = u"Tema del sistema",
    .switchToLight = u"Cambiar a tema claro",
    .languageTooltip = u"Idioma de la interfaz",
    .aboutMenu = u"Acerca de",
    .freeToUse = u"Esta utilidad es gratuita: úsala y compártela.",
    .tagline = u"utilidades para tu PC",
    .feedbackLink = u"Comentarios en " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsEs{
    .viewLicenses = u"Ver licencias",
    .close = u"Cerrar",
    .licensesTitle = u"Licencias",
    .showMenu = u"Mostrar menú",
};

// clang-format on

} // namespace vantrel
