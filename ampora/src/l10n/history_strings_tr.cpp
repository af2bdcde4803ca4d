#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Turkish.
const HistoryStrings historyStringsTr{
    .heading = u"Kapasite geçmişi",
    .reportHistory = u"rapor geçmişi",
    .severalBatteries = u"Bu raporun geçmişi cihazdaki tüm pilleri toplar; onları birbirinden ayırmaz.",
    .trend = u"Eğilim",
    .wearRate = u"Aşınma hızı",
    .outlook = u"Öngörü",
    .perMonth = u"ayda %1 %",
    .per100Cycles = u"100 döngüde %1 %",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % — tahminen %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 ay",
    .marginMonths = u"±%1 ay",
    .nearCycle = u"yaklaşık %1. döngüde",
    .levelReached = u"%1 % seviyesine zaten ulaşıldı",
    .levelBeyond = u"%1 % seviyesi 30 yıl içinde beklenmiyor",
    .tooFewSamples = u"Henüz öngörü yok: 5'ten az ölçüm var.",
    .tooShortSpan = u"Henüz öngörü yok: ölçümler bir aydan kısa bir süreyi kapsıyor.",
    .notFalling = u"Öngörü yok: sağlık düşmüyor.",
    .noHistory = u"Henüz geçmiş yok",
    .noHistoryInReport = u"Bu raporda geçmiş yok",
    .howHistoryGrows = u"Ampora bu cihazı her okuduğunda her pil için günde bir ölçüm saklar.",
    .enableTimer = u"Ampora açılmasa bile her gün bir ölçüm saklamak için günlük zamanlayıcısını açın:",
};

// clang-format on

} // namespace ampora
