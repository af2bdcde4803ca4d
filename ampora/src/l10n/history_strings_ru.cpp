#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Russian.
const HistoryStrings historyStringsRu{
    .heading = u"История ёмкости",
    .reportHistory = u"история из отчёта",
    .severalBatteries = u"История этого отчёта суммирует все батареи устройства и не различает их.",
    .trend = u"Тенденция",
    .wearRate = u"Скорость износа",
    .outlook = u"Прогноз",
    .perMonth = u"%1 % в месяц",
    .per100Cycles = u"%1 % на 100 циклов",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % — ориентировочно %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 мес.",
    .marginMonths = u"±%1 мес.",
    .nearCycle = u"примерно на цикле %1",
    .levelReached = u"%1 % уже достигнуто",
    .levelBeyond = u"%1 % — не в ближайшие 30 лет",
    .tooFewSamples = u"Прогноза пока нет: меньше 5 измерений.",
    .tooShortSpan = u"Прогноза пока нет: измерения охватывают меньше месяца.",
    .notFalling = u"Прогноза нет: состояние не ухудшается.",
    .noHistory = u"Истории пока нет",
    .noHistoryInReport = u"В этом отчёте нет истории",
    .howHistoryGrows = u"Ampora сохраняет одно измерение в день для каждой батареи, когда считывает данные этого устройства.",
    .enableTimer = u"Чтобы измерение сохранялось каждый день, даже если Ampora не открывается, включите ежедневный таймер:",
};

// clang-format on

} // namespace ampora
