#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Polish.
const FlagStrings flagStringsPl{
    .clampedOverDesign = u"Pojemność przy pełnym naładowaniu powyżej projektowej: kondycja pokazana jako 100 %",
    .cyclesUnknown = u"Liczba cykli nie jest podawana",
    .designMissing = u"Pojemność projektowa nie jest podawana",
    .relativeCapacity = u"Oprogramowanie układowe podaje jednostki względne, nie mWh",
    .capacityInMah = u"Pojemności w mAh: brak napięcia projektowego do przeliczenia",
    .chargeLimitActive = u"Ładowanie kończy się na %1 %",
    .belowThreshold = u"Kondycja poniżej %1 %",
    .overMaxCycles = u"Liczba cykli powyżej %1",
    .notes = u"Uwagi",
};

// clang-format on

} // namespace ampora
