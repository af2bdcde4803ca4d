#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Portuguese.
const FlagStrings flagStringsPt{
    .clampedOverDesign = u"Capacidade de carga completa acima da de projeto: saúde mostrada como 100 %",
    .cyclesUnknown = u"Número de ciclos não informado",
    .designMissing = u"Capacidade de projeto não informada",
    .relativeCapacity = u"O firmware informa unidades relativas, não mWh",
    .capacityInMah = u"Capacidades em mAh: sem tensão de projeto para convertê-las",
    .chargeLimitActive = u"A carga para em %1 %",
    .belowThreshold = u"Saúde abaixo de %1 %",
    .overMaxCycles = u"Mais de %1 ciclos",
    .notes = u"Observações",
};

// clang-format on

} // namespace ampora
