#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Swedish.
const HistoryStrings historyStringsSv{
    .heading = u"Kapacitetshistorik",
    .reportHistory = u"rapportens historik",
    .severalBatteries = u"Historiken i den här rapporten summerar alla datorns batterier; den skiljer inte på dem.",
    .trend = u"Utveckling",
    .wearRate = u"Slitagetakt",
    .outlook = u"Prognos",
    .perMonth = u"%1 % per månad",
    .per100Cycles = u"%1 % per 100 cykler",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % omkring %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 månad",
    .marginMonths = u"±%1 månader",
    .nearCycle = u"vid ungefär cykel %1",
    .levelReached = u"%1 % redan nått",
    .levelBeyond = u"%1 % inte inom 30 år",
    .tooFewSamples = u"Ingen prognos än: färre än 5 avläsningar.",
    .tooShortSpan = u"Ingen prognos än: avläsningarna spänner över mindre än en månad.",
    .notFalling = u"Ingen prognos: hälsan sjunker inte.",
    .noHistory = u"Ingen historik än",
    .noHistoryInReport = u"Ingen historik i den här rapporten",
    .howHistoryGrows = u"Ampora sparar en avläsning per dag för varje batteri när den läser av den här datorn.",
    .enableTimer = u"Slå på den dagliga timern för att spara en avläsning varje dag, även när Ampora inte öppnas:",
};

// clang-format on

} // namespace ampora
