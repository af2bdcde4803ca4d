/*
 * Supplies the Russian texts as two constant tables. The letter ё is written out throughout, as in
 * "отчёт" and "ёмкость", so a search typed with е misses these texts. Among the grades, "Отлично"
 * and "Хорошо" do not inflect, while "Изношена" is feminine to agree with "батарея".
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Russian.
const AppStrings appStringsRu{
    .batteryId = u"Батарея",
    .chemistry = u"Химия",
    .cycleCount = u"Циклы заряда",
    .designCapacity = u"Проектная ёмкость",
    .failedTitle = u"Не удалось прочитать отчёт о батарее",
    .fullChargeCapacity = u"Ёмкость при полном заряде",
    .gradeExcellent = u"Отлично",
    .gradeGood = u"Хорошо",
    .gradeReplace = u"Пора менять",
    .gradeUnknown = u"Неизвестно",
    .gradeWorn = u"Изношена",
    .healthExplain = u"такую долю исходной проектной ёмкости батарея ещё отдаёт при полном заряде.",
    .loading = u"Читаем отчёт о батарее…",
    .noBatterySubtitle = u"У настольных ПК батареи нет. На ноутбуке здесь показаны проектная ёмкость, износ и число циклов.",
    .noBatteryTitle = u"Батарея не найдена",
    .openReport = u"Открыть полный отчёт",
    .openReportHint = u"Подробный отчёт Windows о батарее откроется в браузере",
    .refresh = u"Обновить",
    .retry = u"Попробовать ещё раз",
    .wearLabel = u"Износ",
};

// noBatteryInReport names the report, while noBatteryTitle says just that no battery was found.
// The hint is openReportHint with "Windows" taken out and no other change.
const AppExtraStrings appExtraStringsRu{
    .openReportHintLinux = u"Подробный отчёт о батарее откроется в браузере",
    .source = u"Источник",
    .product = u"Устройство",
    .manufacturer = u"Производитель",
    .health = u"Состояние",
    .grade = u"Оценка",
    .thisMachine = u"этот ПК",
    .noBatteryInReport = u"В этом отчёте нет батареи",
};

// clang-format on

} // namespace ampora
