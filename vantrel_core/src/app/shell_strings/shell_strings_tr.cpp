#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Turkish.
const VantrelShellStrings vantrelShellStringsTr{
    .switchToDark = u"Koyu temaya geç",
    .switchToSystem = u"Sistem teması",
    .switchToLight = u"Açık temaya geç",
    .languageTooltip = u"Arayüz dili",
    .aboutMenu = u"Hakkında",
    .freeToUse = u"Bu araç ücretsizdir — kullanın ve paylaşın.",
    .tagline = u"PC'niz için araçlar",
    .feedbackLink = VANTREL_SITE_HOST u" üzerinden geri bildirim",
};

const VantrelToolkitStrings vantrelToolkitStringsTr{
    .viewLicenses = u"Lisansları göster",
    .close = u"Kapat",
    .licensesTitle = u"Lisanslar",
    .showMenu = u"Menüyü göster",
};

// clang-format on

} // namespace vantrel
