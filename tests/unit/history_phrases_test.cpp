// A battery's past drawn in one line of text.
#include "l10n/history_phrases.h"
#include "logic/history/capacity_history.h"

#include <gtest/gtest.h>

using namespace ampora;

namespace {

TEST(Sparkline, PlacesItsColumnsByTimeNotByReading)
{
    // Seven years of yearly readings falling steadily from 100 % to 88 %, then a month of daily ones at 88 %.
    BatteryHistory history;
    const QDateTime start(QDate(2018, 1, 1), QTime(9, 0), Qt::UTC);
    for (int year = 0; year <= 6; ++year) {
        history.samples.push_back({start.addYears(year), 50000, 50000 - year * 1000, std::nullopt});
    }
    for (int day = 1; day <= 30; ++day) {
        history.samples.push_back({start.addYears(6).addDays(day), 50000, 44000, std::nullopt});
    }
    const QString line = sparkline(history, 10);
    ASSERT_EQ(line.size(), 10);
    static const QString kBlocks = QStringLiteral(u"▁▂▃▄▅▆▇█");
    EXPECT_EQ(line.front(), u'█') << line.toStdString();
    EXPECT_EQ(line.back(), u'▁') << line.toStdString();
    // A steady fall: every step down by at most one block, never a cliff, never up.
    for (qsizetype i = 1; i < line.size(); ++i) {
        const qsizetype step = kBlocks.indexOf(line[i - 1]) - kBlocks.indexOf(line[i]);
        EXPECT_TRUE(step >= 0 && step <= 1) << line.toStdString();
    }
    // Two readings: as before, one column each.
    BatteryHistory two;
    two.samples = {history.samples.front(), history.samples.back()};
    EXPECT_EQ(sparkline(two, 10), QStringLiteral(u"█▁"));
}

} // namespace
