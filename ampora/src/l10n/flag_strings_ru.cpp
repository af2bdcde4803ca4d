#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Russian.
const FlagStrings flagStringsRu{
    .clampedOverDesign = u"Ёмкость при полном заряде выше проектной: состояние показано как 100 %",
    .cyclesUnknown = u"Число циклов не сообщается",
    .designMissing = u"Проектная ёмкость не сообщается",
    .relativeCapacity = u"Прошивка сообщает относительные единицы, а не mWh",
    .capacityInMah = u"Ёмкость в mAh: нет проектного напряжения для пересчёта",
    .chargeLimitActive = u"Зарядка останавливается на %1 %",
    .belowThreshold = u"Состояние ниже %1 %",
    .overMaxCycles = u"Циклов больше, чем %1",
    .notes = u"Примечания",
};

// clang-format on

} // namespace ampora
