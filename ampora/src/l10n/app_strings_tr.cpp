/*
 * Supplies the Turkish texts as two constant tables. Dotted İ and dotless ı are different letters
 * here, so changing case needs Turkish rules: "iyi" becomes "İYİ", where the general rules give
 * "IYI". Such a conversion in code should not be applied to these texts without the language.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Turkish.
const AppStrings appStringsTr{
    .batteryId = u"Pil",
    .chemistry = u"Kimya",
    .cycleCount = u"Şarj döngüsü",
    .designCapacity = u"Tasarım kapasitesi",
    .failedTitle = u"Pil raporu okunamadı",
    .fullChargeCapacity = u"Tam şarj kapasitesi",
    .gradeExcellent = u"Mükemmel",
    .gradeGood = u"İyi",
    .gradeReplace = u"Değiştirme zamanı",
    .gradeUnknown = u"Bilinmiyor",
    .gradeWorn = u"Aşınmış",
    .healthExplain = u"tam doluyken pil özgün tasarım kapasitesinin hâlâ bu kadarını verebiliyor.",
    .loading = u"Pil raporu okunuyor…",
    .noBatterySubtitle = u"Masaüstü bilgisayarlarda pil olmaz. Dizüstü bilgisayarda bu ekran tasarım kapasitesini, aşınmayı ve şarj döngüsünü gösterir.",
    .noBatteryTitle = u"Bu bilgisayarda pil bulunamadı",
    .openReport = u"Tam raporu aç",
    .openReportHint = u"Ayrıntılı Windows pil raporu tarayıcınızda açılır",
    .refresh = u"Yenile",
    .retry = u"Yeniden dene",
    .wearLabel = u"Aşınma",
};

// thisMachine has no case ending. "On this PC" needs the suffix, "bu bilgisayarda" as in
// noBatteryTitle, so the two forms are not interchangeable.
const AppExtraStrings appExtraStringsTr{
    .openReportHintLinux = u"Ayrıntılı pil raporu tarayıcınızda açılır",
    .source = u"Kaynak",
    .product = u"Cihaz",
    .manufacturer = u"Üretici",
    .health = u"Sağlık",
    .grade = u"Değerlendirme",
    .thisMachine = u"bu bilgisayar",
    .noBatteryInReport = u"Bu raporda pil yok",
};

// clang-format on

} // namespace ampora
