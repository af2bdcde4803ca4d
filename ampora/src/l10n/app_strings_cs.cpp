/*
 * Supplies the Czech texts as two constant tables. AppStringsModel points at tables of these types
 * and reads a field whenever a text is asked for, so nothing here is changed at run time. C++
 * requires designated initializers to follow the order in which the struct declares its fields, so
 * a new text goes in at its declared place.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Czech.
const AppStrings appStringsCs{
    .batteryId = u"Baterie",
    .chemistry = u"Chemie",
    .cycleCount = u"Nabíjecí cykly",
    .designCapacity = u"Projektovaná kapacita",
    .failedTitle = u"Zprávu o baterii se nepodařilo načíst",
    .fullChargeCapacity = u"Kapacita při plném nabití",
    .gradeExcellent = u"Výborná",
    .gradeGood = u"Dobrá",
    .gradeReplace = u"K výměně",
    .gradeUnknown = u"Neznámá",
    .gradeWorn = u"Opotřebená",
    .healthExplain = u"takový podíl původní projektované kapacity baterie při plném nabití ještě dodá.",
    .loading = u"Načítáme zprávu o baterii…",
    .noBatterySubtitle = u"Stolní počítače baterii nemají. Na notebooku se zde zobrazuje projektovaná kapacita, opotřebení a počet cyklů.",
    .noBatteryTitle = u"V tomto počítači nebyla nalezena baterie",
    .openReport = u"Otevřít úplnou zprávu",
    .openReportHint = u"Podrobná zpráva Windows o baterii se otevře v prohlížeči",
    .refresh = u"Obnovit",
    .retry = u"Zkusit znovu",
    .wearLabel = u"Opotřebení",
};

// Here openReportHintLinux is openReportHint without "Windows"; AppStringsModel::openReportHint()
// picks between the two by report kind, so a change of wording belongs in both.
const AppExtraStrings appExtraStringsCs{
    .openReportHintLinux = u"Podrobná zpráva o baterii se otevře v prohlížeči",
    .source = u"Zdroj",
    .product = u"Zařízení",
    .manufacturer = u"Výrobce",
    .health = u"Stav",
    .grade = u"Hodnocení",
    .thisMachine = u"tento počítač",
    .noBatteryInReport = u"V této zprávě není žádná baterie",
};

// clang-format on

} // namespace ampora
