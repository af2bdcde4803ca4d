#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Portuguese.
const VantrelShellStrings vantrelShellStringsPt{
    .switchToDark = u"Mudar para o tema escuro",
    .switchToSystem = u"Tema do sistema",
    .switchToLight = u"Mudar para o tema claro",
    .languageTooltip = u"Idioma da interface",
    .aboutMenu = u"Sobre",
    .freeToUse = u"Este utilitário é gratuito — use e compartilhe.",
    .tagline = u"utilitários para o seu PC",
    .feedbackLink = u"Comentários em " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsPt{
    .viewLicenses = u"Ver licenças",
    .close = u"Fechar",
    .licensesTitle = u"Licenças",
    .showMenu = u"Mostrar menu",
};

// clang-format on

} // namespace vantrel
