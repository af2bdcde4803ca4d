#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Italian.
const HistoryStrings historyStringsIt{
    .heading = u"Cronologia della capacità",
    .reportHistory = u"cronologia del report",
    .severalBatteries = u"La cronologia di questo report somma tutte le batterie del computer; non le distingue.",
    .trend = u"Andamento",
    .wearRate = u"Ritmo di usura",
    .outlook = u"Previsione",
    .perMonth = u"%1 % al mese",
    .per100Cycles = u"%1 % ogni 100 cicli",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % verso %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 mese",
    .marginMonths = u"±%1 mesi",
    .nearCycle = u"intorno al ciclo %1",
    .levelReached = u"%1 % già raggiunto",
    .levelBeyond = u"%1 % non entro 30 anni",
    .tooFewSamples = u"Ancora nessuna previsione: meno di 5 letture.",
    .tooShortSpan = u"Ancora nessuna previsione: le letture coprono meno di un mese.",
    .notFalling = u"Nessuna previsione: la salute non sta calando.",
    .noHistory = u"Ancora nessuna cronologia",
    .noHistoryInReport = u"Nessuna cronologia in questo report",
    .howHistoryGrows = u"Ampora conserva una lettura al giorno di ogni batteria ogni volta che legge questo computer.",
    .enableTimer = u"Per conservare una lettura ogni giorno, anche senza aprire Ampora, attiva il suo timer giornaliero:",
};

// clang-format on

} // namespace ampora
