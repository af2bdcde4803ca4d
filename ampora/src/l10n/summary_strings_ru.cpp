#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Russian.
const SummaryStrings summaryStringsRu{
    .group = u"Модель",
    .batteries = u"Батареи",
    .medianHealth = u"Медиана состояния",
    .lowestHealth = u"Худшее состояние",
    .belowThreshold = u"Ниже порога",
    .overMaxCycles = u"Сверх лимита циклов",
    .worstMachine = u"Худшее устройство",
    .unknownGroup = u"Неизвестно",
    .reportsRead = u"Отчётов прочитано: %1, не прочитано: %2",
};

// clang-format on

} // namespace ampora
