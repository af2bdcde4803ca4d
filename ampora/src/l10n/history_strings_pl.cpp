#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Polish.
const HistoryStrings historyStringsPl{
    .heading = u"Historia pojemności",
    .reportHistory = u"historia z raportu",
    .severalBatteries = u"Historia w tym raporcie sumuje wszystkie baterie komputera i ich nie rozróżnia.",
    .trend = u"Tendencja",
    .wearRate = u"Tempo zużycia",
    .outlook = u"Prognoza",
    .perMonth = u"%1 % na miesiąc",
    .per100Cycles = u"%1 % na 100 cykli",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % — szacunkowo %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 miesiąc",
    .marginMonths = u"±%1 mies.",
    .nearCycle = u"w okolicy cyklu %1",
    .levelReached = u"%1 % już osiągnięto",
    .levelBeyond = u"%1 % nie w ciągu 30 lat",
    .tooFewSamples = u"Brak prognozy: mniej niż 5 pomiarów.",
    .tooShortSpan = u"Brak prognozy: pomiary obejmują mniej niż miesiąc.",
    .notFalling = u"Brak prognozy: kondycja nie spada.",
    .noHistory = u"Brak historii",
    .noHistoryInReport = u"Brak historii w tym raporcie",
    .howHistoryGrows = u"Ampora zapisuje jeden pomiar dziennie dla każdej baterii, ilekroć odczytuje ten komputer.",
    .enableTimer = u"Aby zapisywać pomiar codziennie, nawet gdy Ampora nie jest otwierana, włącz jej codzienny timer:",
};

// clang-format on

} // namespace ampora
