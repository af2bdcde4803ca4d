#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// German.
const FlagStrings flagStringsDe{
    .clampedOverDesign = u"Kapazität bei voller Ladung über der Designkapazität: Zustand als 100 % angezeigt",
    .cyclesUnknown = u"Ladezyklen nicht angegeben",
    .designMissing = u"Designkapazität nicht angegeben",
    .relativeCapacity = u"Die Firmware meldet relative Einheiten, keine mWh",
    .capacityInMah = u"Kapazitäten in mAh: keine Designspannung zum Umrechnen",
    .chargeLimitActive = u"Laden endet bei %1 %",
    .belowThreshold = u"Zustand unter %1 %",
    .overMaxCycles = u"Mehr als %1 Ladezyklen",
    .notes = u"Hinweise",
};

// clang-format on

} // namespace ampora
