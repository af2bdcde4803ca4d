#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Swedish.
const FlagStrings flagStringsSv{
    .clampedOverDesign = u"Kapacitet vid full laddning över designkapaciteten: hälsa visas som 100 %",
    .cyclesUnknown = u"Antal laddningscykler anges inte",
    .designMissing = u"Designkapacitet anges inte",
    .relativeCapacity = u"Den fasta programvaran anger relativa enheter, inte mWh",
    .capacityInMah = u"Kapacitet i mAh: ingen designspänning att räkna om med",
    .chargeLimitActive = u"Laddningen stannar vid %1 %",
    .belowThreshold = u"Hälsa under %1 %",
    .overMaxCycles = u"Fler än %1 laddningscykler",
    .notes = u"Anmärkningar",
};

// clang-format on

} // namespace ampora
