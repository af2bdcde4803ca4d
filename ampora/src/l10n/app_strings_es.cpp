/*
 * Supplies the Spanish texts as two constant tables. The one-word grades that change with gender,
 * "Buena", "Desconocida" and "Desgastada", are feminine to agree with "batería", as is the ending
 * of "cambiarla"; a new grade has to agree too. The reader is addressed informally, as in "tu
 * navegador".
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Spanish.
const AppStrings appStringsEs{
    .batteryId = u"Batería",
    .chemistry = u"Química",
    .cycleCount = u"Ciclos de carga",
    .designCapacity = u"Capacidad de diseño",
    .failedTitle = u"No se pudo leer el informe de la batería",
    .fullChargeCapacity = u"Capacidad de carga completa",
    .gradeExcellent = u"Excelente",
    .gradeGood = u"Buena",
    .gradeReplace = u"Hora de cambiarla",
    .gradeUnknown = u"Desconocida",
    .gradeWorn = u"Desgastada",
    .healthExplain = u"la batería aún alcanza esta proporción de su capacidad de diseño original con una carga completa.",
    .loading = u"Leyendo el informe de la batería…",
    .noBatterySubtitle = u"Los PC de sobremesa no tienen batería. En un portátil, esta pantalla muestra la capacidad de diseño, el desgaste y los ciclos de carga.",
    .noBatteryTitle = u"No se encontró ninguna batería en este PC",
    .openReport = u"Abrir el informe completo",
    .openReportHint = u"El informe detallado de batería de Windows se abre en tu navegador",
    .refresh = u"Actualizar",
    .retry = u"Reintentar",
    .wearLabel = u"Desgaste",
};

// The two report hints differ by more than one word: "de batería de Windows" becomes "de la
// batería" here. Cutting "de Windows" out of the other text would not give this one.
const AppExtraStrings appExtraStringsEs{
    .openReportHintLinux = u"El informe detallado de la batería se abre en tu navegador",
    .source = u"Origen",
    .product = u"Dispositivo",
    .manufacturer = u"Fabricante",
    .health = u"Salud",
    .grade = u"Valoración",
    .thisMachine = u"este PC",
    .noBatteryInReport = u"No hay ninguna batería en este informe",
};

// clang-format on

} // namespace ampora
