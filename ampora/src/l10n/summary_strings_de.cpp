#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// German.
const SummaryStrings summaryStringsDe{
    .group = u"Modell",
    .batteries = u"Akkus",
    .medianHealth = u"Zustand (Median)",
    .lowestHealth = u"Zustand (Minimum)",
    .belowThreshold = u"Unter Schwelle",
    .overMaxCycles = u"Über Zyklenlimit",
    .worstMachine = u"Schlechtestes Gerät",
    .unknownGroup = u"Unbekannt",
    .reportsRead = u"Berichte gelesen: %1, nicht lesbar: %2",
};

// clang-format on

} // namespace ampora
