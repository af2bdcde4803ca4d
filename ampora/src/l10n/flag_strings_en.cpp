#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// English.
const FlagStrings flagStringsEn{
    .clampedOverDesign = u"Full charge above design: health shown as 100 %",
    .cyclesUnknown = u"Cycle count not reported",
    .designMissing = u"Design capacity not reported",
    .relativeCapacity = u"The firmware reports relative units, not mWh",
    .capacityInMah = u"Capacities in mAh: no design voltage to convert them",
    .chargeLimitActive = u"Charging stops at %1 %",
    .belowThreshold = u"Health below %1 %",
    .overMaxCycles = u"More than %1 cycles",
    .notes = u"Notes",
};

// clang-format on

} // namespace ampora
