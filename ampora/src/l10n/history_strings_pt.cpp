#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Portuguese.
const HistoryStrings historyStringsPt{
    .heading = u"Histórico de capacidade",
    .reportHistory = u"histórico do relatório",
    .severalBatteries = u"O histórico deste relatório soma todas as baterias do computador; ele não as distingue.",
    .trend = u"Tendência",
    .wearRate = u"Ritmo de desgaste",
    .outlook = u"Previsão",
    .perMonth = u"%1 % por mês",
    .per100Cycles = u"%1 % a cada 100 ciclos",
    .monthYear = u"%1 de %2",
    .reachAround = u"%1 % por volta de %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 mês",
    .marginMonths = u"±%1 meses",
    .nearCycle = u"perto do ciclo %1",
    .levelReached = u"%1 % já atingido",
    .levelBeyond = u"%1 % não antes de 30 anos",
    .tooFewSamples = u"Ainda sem previsão: menos de 5 leituras.",
    .tooShortSpan = u"Ainda sem previsão: as leituras cobrem menos de um mês.",
    .notFalling = u"Sem previsão: a saúde não está caindo.",
    .noHistory = u"Ainda sem histórico",
    .noHistoryInReport = u"Nenhum histórico neste relatório",
    .howHistoryGrows = u"O Ampora guarda uma leitura por dia de cada bateria sempre que lê este computador.",
    .enableTimer = u"Para guardar uma leitura todos os dias, mesmo sem abrir o Ampora, ative o temporizador diário:",
};

// clang-format on

} // namespace ampora
