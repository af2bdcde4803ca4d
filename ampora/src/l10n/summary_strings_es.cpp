#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Spanish.
const SummaryStrings summaryStringsEs{
    .group = u"Modelo",
    .batteries = u"Baterías",
    .medianHealth = u"Salud mediana",
    .lowestHealth = u"Salud mínima",
    .belowThreshold = u"Bajo el umbral",
    .overMaxCycles = u"Sobre el límite de ciclos",
    .worstMachine = u"Peor equipo",
    .unknownGroup = u"Desconocido",
    .reportsRead = u"Informes leídos: %1, ilegibles: %2",
};

// clang-format on

} // namespace ampora
