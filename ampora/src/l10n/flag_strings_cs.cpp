#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Czech.
const FlagStrings flagStringsCs{
    .clampedOverDesign = u"Kapacita při plném nabití nad projektovanou: stav uveden jako 100 %",
    .cyclesUnknown = u"Počet cyklů není uveden",
    .designMissing = u"Projektovaná kapacita není uvedena",
    .relativeCapacity = u"Firmware udává relativní jednotky, ne mWh",
    .capacityInMah = u"Kapacity v mAh: chybí projektované napětí pro převod",
    .chargeLimitActive = u"Nabíjení končí na %1 %",
    .belowThreshold = u"Stav pod %1 %",
    .overMaxCycles = u"Cyklů je více než %1",
    .notes = u"Poznámky",
};

// clang-format on

} // namespace ampora
