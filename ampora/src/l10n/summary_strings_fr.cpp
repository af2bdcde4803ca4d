#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// French.
const SummaryStrings summaryStringsFr{
    .group = u"Modèle",
    .batteries = u"Batteries",
    .medianHealth = u"Santé médiane",
    .lowestHealth = u"Santé minimale",
    .belowThreshold = u"Sous le seuil",
    .overMaxCycles = u"Cycles au-delà de la limite",
    .worstMachine = u"Pire appareil",
    .unknownGroup = u"Inconnu",
    .reportsRead = u"Rapports lus : %1, illisibles : %2",
};

// clang-format on

} // namespace ampora
