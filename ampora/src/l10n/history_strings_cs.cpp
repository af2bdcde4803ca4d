#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Czech.
const HistoryStrings historyStringsCs{
    .heading = u"Historie kapacity",
    .reportHistory = u"historie ze zprávy",
    .severalBatteries = u"Historie v této zprávě sčítá všechny baterie počítače a nerozlišuje je.",
    .trend = u"Vývoj",
    .wearRate = u"Rychlost opotřebení",
    .outlook = u"Výhled",
    .perMonth = u"%1 % za měsíc",
    .per100Cycles = u"%1 % na 100 cyklů",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % odhadem %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 měsíc",
    .marginMonths = u"±%1 měs.",
    .nearCycle = u"kolem %1. cyklu",
    .levelReached = u"%1 % už dosaženo",
    .levelBeyond = u"%1 % ne dříve než za 30 let",
    .tooFewSamples = u"Zatím bez odhadu: méně než 5 měření.",
    .tooShortSpan = u"Zatím bez odhadu: měření pokrývají méně než měsíc.",
    .notFalling = u"Bez odhadu: stav baterie neklesá.",
    .noHistory = u"Zatím žádná historie",
    .noHistoryInReport = u"V této zprávě není žádná historie",
    .howHistoryGrows = u"Ampora si ukládá jedno měření denně pro každou baterii, kdykoli čte údaje tohoto počítače.",
    .enableTimer = u"Aby se měření ukládalo každý den, i když Ampora neotevřete, zapněte jeho denní časovač:",
};

// clang-format on

} // namespace ampora
