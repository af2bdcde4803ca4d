#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Dutch.
const FlagStrings flagStringsNl{
    .clampedOverDesign = u"Capaciteit bij volledige lading boven de ontwerpcapaciteit: conditie getoond als 100 %",
    .cyclesUnknown = u"Aantal laadcycli niet opgegeven",
    .designMissing = u"Ontwerpcapaciteit niet opgegeven",
    .relativeCapacity = u"De firmware geeft relatieve eenheden, geen mWh",
    .capacityInMah = u"Capaciteiten in mAh: geen ontwerpspanning om ze om te rekenen",
    .chargeLimitActive = u"Laden stopt bij %1 %",
    .belowThreshold = u"Conditie onder %1 %",
    .overMaxCycles = u"Meer dan %1 laadcycli",
    .notes = u"Opmerkingen",
};

// clang-format on

} // namespace ampora
