#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Swedish.
const SummaryStrings summaryStringsSv{
    .group = u"Modell",
    .batteries = u"Batterier",
    .medianHealth = u"Hälsa (median)",
    .lowestHealth = u"Hälsa (lägsta)",
    .belowThreshold = u"Under gränsen",
    .overMaxCycles = u"Över cykelgränsen",
    .worstMachine = u"Sämsta dator",
    .unknownGroup = u"Okänd",
    .reportsRead = u"Lästa rapporter: %1, oläsbara: %2",
};

// clang-format on

} // namespace ampora
