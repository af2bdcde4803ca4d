/*
 * Supplies the Portuguese texts as two constant tables. The wording is Brazilian, as "notebook"
 * and "PCs de mesa" show, so new texts should keep to that usage. "Boa", "Desconhecida" and
 * "Desgastada" are feminine to agree with "bateria", and healthExplain continues a sentence, hence
 * its lower-case start.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Portuguese.
const AppStrings appStringsPt{
    .batteryId = u"Bateria",
    .chemistry = u"Química",
    .cycleCount = u"Ciclos de carga",
    .designCapacity = u"Capacidade de projeto",
    .failedTitle = u"Não foi possível ler o relatório da bateria",
    .fullChargeCapacity = u"Capacidade de carga completa",
    .gradeExcellent = u"Excelente",
    .gradeGood = u"Boa",
    .gradeReplace = u"Hora de trocar",
    .gradeUnknown = u"Desconhecida",
    .gradeWorn = u"Desgastada",
    .healthExplain = u"a bateria ainda entrega essa parcela da capacidade de projeto original em uma carga completa.",
    .loading = u"Lendo o relatório da bateria…",
    .noBatterySubtitle = u"PCs de mesa não têm bateria. Em um notebook, esta tela mostra a capacidade de projeto, o desgaste e os ciclos de carga.",
    .noBatteryTitle = u"Nenhuma bateria encontrada neste PC",
    .openReport = u"Abrir o relatório completo",
    .openReportHint = u"O relatório detalhado de bateria do Windows abre no seu navegador",
    .refresh = u"Atualizar",
    .retry = u"Tentar novamente",
    .wearLabel = u"Desgaste",
};

// The hint is not openReportHint with a word cut: "de bateria do Windows" turns into "da bateria",
// with the article added. Edit the two texts separately.
const AppExtraStrings appExtraStringsPt{
    .openReportHintLinux = u"O relatório detalhado da bateria abre no seu navegador",
    .source = u"Origem",
    .product = u"Dispositivo",
    .manufacturer = u"Fabricante",
    .health = u"Saúde",
    .grade = u"Avaliação",
    .thisMachine = u"este PC",
    .noBatteryInReport = u"Nenhuma bateria neste relatório",
};

// clang-format on

} // namespace ampora
