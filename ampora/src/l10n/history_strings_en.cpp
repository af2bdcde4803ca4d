#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// English.
const HistoryStrings historyStringsEn{
    .heading = u"Capacity history",
    .reportHistory = u"report history",
    .severalBatteries = u"This report's history sums all of the machine's batteries; it does not tell them apart.",
    .trend = u"Trend",
    .wearRate = u"Wear rate",
    .outlook = u"Outlook",
    .perMonth = u"%1 % per month",
    .per100Cycles = u"%1 % per 100 cycles",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % around %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 month",
    .marginMonths = u"±%1 months",
    .nearCycle = u"near cycle %1",
    .levelReached = u"%1 % already reached",
    .levelBeyond = u"%1 % not within 30 years",
    .tooFewSamples = u"No projection yet: fewer than 5 readings.",
    .tooShortSpan = u"No projection yet: the readings span less than a month.",
    .notFalling = u"No projection: the health is not falling.",
    .noHistory = u"No history yet",
    .noHistoryInReport = u"No history in this report",
    .howHistoryGrows = u"Ampora keeps one reading a day of each battery whenever it reads this machine.",
    .enableTimer = u"To keep a reading every day, even when Ampora is not opened, turn on its daily timer:",
};

// clang-format on

} // namespace ampora
