#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Dutch.
const SummaryStrings summaryStringsNl{
    .group = u"Model",
    .batteries = u"Batterijen",
    .medianHealth = u"Mediane conditie",
    .lowestHealth = u"Laagste conditie",
    .belowThreshold = u"Onder de drempel",
    .overMaxCycles = u"Boven cycluslimiet",
    .worstMachine = u"Slechtste apparaat",
    .unknownGroup = u"Onbekend",
    .reportsRead = u"Rapporten gelezen: %1, onleesbaar: %2",
};

// clang-format on

} // namespace ampora
