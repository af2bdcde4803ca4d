#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Dutch.
const HistoryStrings historyStringsNl{
    .heading = u"Capaciteitsgeschiedenis",
    .reportHistory = u"geschiedenis uit het rapport",
    .severalBatteries = u"De geschiedenis in dit rapport telt alle batterijen van het apparaat samen; ze worden niet onderscheiden.",
    .trend = u"Verloop",
    .wearRate = u"Slijtagetempo",
    .outlook = u"Vooruitzicht",
    .perMonth = u"%1 % per maand",
    .per100Cycles = u"%1 % per 100 cycli",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % rond %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 maand",
    .marginMonths = u"±%1 maanden",
    .nearCycle = u"rond cyclus %1",
    .levelReached = u"%1 % al bereikt",
    .levelBeyond = u"%1 % niet binnen 30 jaar",
    .tooFewSamples = u"Nog geen voorspelling: minder dan 5 metingen.",
    .tooShortSpan = u"Nog geen voorspelling: de metingen beslaan minder dan een maand.",
    .notFalling = u"Geen voorspelling: de conditie daalt niet.",
    .noHistory = u"Nog geen geschiedenis",
    .noHistoryInReport = u"Geen geschiedenis in dit rapport",
    .howHistoryGrows = u"Ampora bewaart één meting per dag van elke batterij wanneer het dit apparaat uitleest.",
    .enableTimer = u"Schakel de dagelijkse timer in om elke dag een meting te bewaren, ook als Ampora niet wordt geopend:",
};

// clang-format on

} // namespace ampora
