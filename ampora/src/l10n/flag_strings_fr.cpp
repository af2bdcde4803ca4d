#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// French.
const FlagStrings flagStringsFr{
    .clampedOverDesign = u"Capacité en pleine charge supérieure à la conception : santé affichée à 100 %",
    .cyclesUnknown = u"Nombre de cycles non indiqué",
    .designMissing = u"Capacité de conception non indiquée",
    .relativeCapacity = u"Le micrologiciel indique des unités relatives, pas des mWh",
    .capacityInMah = u"Capacités en mAh : aucune tension de conception pour les convertir",
    .chargeLimitActive = u"La charge s’arrête à %1 %",
    .belowThreshold = u"Santé inférieure à %1 %",
    .overMaxCycles = u"Plus de %1 cycles",
    .notes = u"Remarques",
};

// clang-format on

} // namespace ampora
