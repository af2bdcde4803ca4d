#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Italian.
const SummaryStrings summaryStringsIt{
    .group = u"Modello",
    .batteries = u"Batterie",
    .medianHealth = u"Salute mediana",
    .lowestHealth = u"Salute minima",
    .belowThreshold = u"Sotto la soglia",
    .overMaxCycles = u"Oltre il limite di cicli",
    .worstMachine = u"Dispositivo peggiore",
    .unknownGroup = u"Sconosciuto",
    .reportsRead = u"Rapporti letti: %1, illeggibili: %2",
};

// clang-format on

} // namespace ampora
