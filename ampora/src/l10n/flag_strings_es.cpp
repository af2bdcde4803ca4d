#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Spanish.
const FlagStrings flagStringsEs{
    .clampedOverDesign = u"Capacidad de carga completa superior a la de diseño: salud mostrada como 100 %",
    .cyclesUnknown = u"Ciclos de carga no informados",
    .designMissing = u"Capacidad de diseño no informada",
    .relativeCapacity = u"El firmware informa unidades relativas, no mWh",
    .capacityInMah = u"Capacidades en mAh: sin tensión de diseño para convertirlas",
    .chargeLimitActive = u"La carga se detiene al %1 %",
    .belowThreshold = u"Salud por debajo del %1 %",
    .overMaxCycles = u"Más de %1 ciclos",
    .notes = u"Notas",
};

// clang-format on

} // namespace ampora
