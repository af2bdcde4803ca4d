#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Indonesian.
const VantrelShellStrings vantrelShellStringsId{
    .switchToDark = u"Beralih ke tema gelap",
    .switchToSystem = u"Tema sistem",
    .switchToLight = u"Beralih ke tema terang",
    .languageTooltip = u"Bahasa antarmuka",
    .aboutMenu = u"Tentang",
    .freeToUse = u"Alat ini gratis — gunakan dan bagikan.",
    .tagline = u"alat untuk PC Anda",
    .feedbackLink = u"Masukan di " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsId{
    .viewLicenses = u"Lihat lisensi",
    .close = u"Tutup",
    .licensesTitle = u"Lisensi",
    .showMenu = u"Tampilkan menu",
};

// clang-format on

} // namespace vantrel
