#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// English.
const SummaryStrings summaryStringsEn{
    .group = u"Model",
    .batteries = u"Batteries",
    .medianHealth = u"Median health",
    .lowestHealth = u"Lowest health",
    .belowThreshold = u"Below threshold",
    .overMaxCycles = u"Over cycle limit",
    .worstMachine = u"Worst machine",
    .unknownGroup = u"Unknown",
    .reportsRead = u"Reports read: %1, unreadable: %2",
};

// clang-format on

} // namespace ampora
