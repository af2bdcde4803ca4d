#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Polish.
const SummaryStrings summaryStringsPl{
    .group = u"Model",
    .batteries = u"Baterie",
    .medianHealth = u"Mediana kondycji",
    .lowestHealth = u"Najniższa kondycja",
    .belowThreshold = u"Poniżej progu",
    .overMaxCycles = u"Ponad limit cykli",
    .worstMachine = u"Najgorsze urządzenie",
    .unknownGroup = u"Nieznany",
    .reportsRead = u"Odczytane raporty: %1, nieczytelne: %2",
};

// clang-format on

} // namespace ampora
