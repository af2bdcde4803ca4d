// Which readings a card charts: each battery its own past, ended by the reading.
#include "history_fixture.h"
#include "logic/history/battery_story.h"
#include "logic/history/history_log.h"
#include "test_support.h"

using namespace ampora;

namespace {

const QDateTime kNow = testing_support::kHistoryNow;

[[nodiscard]] BatteryInfo battery(const char* serial, std::int64_t full)
{
    BatteryInfo b;
    b.serialNumber = QString::fromLatin1(serial);
    b.designCapacity = 50000;
    b.fullChargeCapacity = full;
    b.cycleCount = 100;
    return b;
}

[[nodiscard]] BatteryHistory history(std::optional<QString> key, int days, int endsDaysAgo = 1)
{
    return testing_support::dailyHistory(std::move(key), days, endsDaysAgo);
}

} // namespace

TEST(BatteryStories, EachBatteryGetsItsOwnPastEndedByItsReading)
{
    BatteryReportData data;
    data.batteries = {battery("A", 45000), battery("B", 40000)};
    const std::vector<BatteryHistory> log = {history(batteryKey(data.batteries[1]), 30),
                                             history(QStringLiteral("someone else"), 30),
                                             history(batteryKey(data.batteries[0]), 10, 0)};
    const auto stories = batteryStories(data, log, kNow);
    ASSERT_EQ(stories.size(), 2u);
    // A reading of today is in the log already: the card's is not added again.
    EXPECT_EQ(stories[0].analysis.history.samples.size(), 11u);
    // Yesterday's was the last: today's ends the history, with the card's figures.
    ASSERT_EQ(stories[1].analysis.history.samples.size(), 31u);
    EXPECT_EQ(stories[1].analysis.history.samples.back().fullChargeCapacity, 40000);
    EXPECT_EQ(stories[1].analysis.history.samples.back().time, kNow);
    EXPECT_FALSE(stories[1].coversSeveralBatteries);

    // A battery the log has never seen starts with its own reading alone.
    BatteryReportData fresh;
    fresh.batteries = {battery("C", 49000)};
    const auto first = batteryStories(fresh, log, kNow);
    ASSERT_EQ(first[0].analysis.history.samples.size(), 1u);
}

TEST(BatteryStories, AReportsOwnHistoryGoesToItsFirstBatteryAndASumIsNotExtended)
{
    BatteryReportData one;
    one.batteries = {battery("A", 45000)};
    // The report was made on the last day of its history: its scan time, not the moment it was read here.
    one.scanTime = kNow.addDays(-1).toString(Qt::ISODate);
    const std::vector<BatteryHistory> report = {history(std::nullopt, 90, 40), history(std::nullopt, 20)};
    const auto lone = batteryStories(one, report, kNow);
    // The latest entry is since the last battery change.
    EXPECT_EQ(lone[0].analysis.history.samples.size(), 20u);

    BatteryReportData two;
    two.batteries = {battery("A", 45000), battery("B", 40000)};
    BatteryHistory sum = history(std::nullopt, 20);
    sum.coversSeveralBatteries = true;
    const auto shared = batteryStories(two, {sum}, kNow);
    EXPECT_TRUE(shared[0].coversSeveralBatteries);
    EXPECT_EQ(shared[0].analysis.history.samples.size(), 20u);
    EXPECT_EQ(shared[1].analysis.history.samples.size(), 1u); // its own reading only
}
