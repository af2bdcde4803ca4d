#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Spanish.
const HistoryStrings historyStringsEs{
    .heading = u"Historial de capacidad",
    .reportHistory = u"historial del informe",
    .severalBatteries = u"El historial de este informe suma todas las baterías del equipo; no las distingue.",
    .trend = u"Tendencia",
    .wearRate = u"Ritmo de desgaste",
    .outlook = u"Previsión",
    .perMonth = u"%1 % al mes",
    .per100Cycles = u"%1 % cada 100 ciclos",
    .monthYear = u"%1 de %2",
    .reachAround = u"%1 % hacia %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 mes",
    .marginMonths = u"±%1 meses",
    .nearCycle = u"cerca del ciclo %1",
    .levelReached = u"%1 % ya alcanzado",
    .levelBeyond = u"%1 % no antes de 30 años",
    .tooFewSamples = u"Aún no hay previsión: menos de 5 lecturas.",
    .tooShortSpan = u"Aún no hay previsión: las lecturas abarcan menos de un mes.",
    .notFalling = u"Sin previsión: la salud no está bajando.",
    .noHistory = u"Aún no hay historial",
    .noHistoryInReport = u"No hay historial en este informe",
    .howHistoryGrows = u"Ampora guarda una lectura al día de cada batería siempre que lee este equipo.",
    .enableTimer = u"Para guardar una lectura cada día, aunque no abra Ampora, active su temporizador diario:",
};

// clang-format on

} // namespace ampora
