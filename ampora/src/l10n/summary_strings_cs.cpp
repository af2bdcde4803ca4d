#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Czech.
const SummaryStrings summaryStringsCs{
    .group = u"Model",
    .batteries = u"Baterie",
    .medianHealth = u"Medián stavu",
    .lowestHealth = u"Nejhorší stav",
    .belowThreshold = u"Pod limitem",
    .overMaxCycles = u"Nad limitem cyklů",
    .worstMachine = u"Nejhorší zařízení",
    .unknownGroup = u"Neznámý",
    .reportsRead = u"Přečtené zprávy: %1, nečitelné: %2",
};

// clang-format on

} // namespace ampora
