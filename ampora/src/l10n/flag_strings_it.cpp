#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Italian.
const FlagStrings flagStringsIt{
    .clampedOverDesign = u"Capacità a piena carica superiore a quella di progetto: salute mostrata al 100 %",
    .cyclesUnknown = u"Numero di cicli non indicato",
    .designMissing = u"Capacità di progetto non indicata",
    .relativeCapacity = u"Il firmware indica unità relative, non mWh",
    .capacityInMah = u"Capacità in mAh: nessuna tensione di progetto per convertirle",
    .chargeLimitActive = u"La ricarica si ferma al %1 %",
    .belowThreshold = u"Salute sotto il %1 %",
    .overMaxCycles = u"Più di %1 cicli",
    .notes = u"Note",
};

// clang-format on

} // namespace ampora
