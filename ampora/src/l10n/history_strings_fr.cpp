#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// French.
const HistoryStrings historyStringsFr{
    .heading = u"Historique de capacité",
    .reportHistory = u"historique du rapport",
    .severalBatteries = u"L’historique de ce rapport additionne toutes les batteries de la machine ; il ne les distingue pas.",
    .trend = u"Tendance",
    .wearRate = u"Rythme d’usure",
    .outlook = u"Perspectives",
    .perMonth = u"%1 % par mois",
    .per100Cycles = u"%1 % pour 100 cycles",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % vers %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 mois",
    .marginMonths = u"±%1 mois",
    .nearCycle = u"vers le cycle %1",
    .levelReached = u"%1 % déjà atteint",
    .levelBeyond = u"%1 % pas avant 30 ans",
    .tooFewSamples = u"Pas encore de projection : moins de 5 relevés.",
    .tooShortSpan = u"Pas encore de projection : les relevés couvrent moins d’un mois.",
    .notFalling = u"Pas de projection : la santé ne baisse pas.",
    .noHistory = u"Pas encore d’historique",
    .noHistoryInReport = u"Aucun historique dans ce rapport",
    .howHistoryGrows = u"Ampora garde un relevé par jour de chaque batterie chaque fois qu’il lit cette machine.",
    .enableTimer = u"Pour un relevé chaque jour, même sans ouvrir Ampora, activez son minuteur quotidien :",
};

// clang-format on

} // namespace ampora
