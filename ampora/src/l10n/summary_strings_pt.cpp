#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Portuguese.
const SummaryStrings summaryStringsPt{
    .group = u"Modelo",
    .batteries = u"Baterias",
    .medianHealth = u"Saúde mediana",
    .lowestHealth = u"Saúde mínima",
    .belowThreshold = u"Abaixo do limite",
    .overMaxCycles = u"Acima do limite de ciclos",
    .worstMachine = u"Pior dispositivo",
    .unknownGroup = u"Desconhecido",
    .reportsRead = u"Relatórios lidos: %1, ilegíveis: %2",
};

// clang-format on

} // namespace ampora
