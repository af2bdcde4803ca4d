// Which readings a card charts and the daily timer the window offers.
#include "logic/history/battery_story.h"
#include "logic/history/history_log.h"
#include "logic/models/report_errors.h"
#include "logic/platform/daily_reading.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "sysfs_tree.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ampora;

namespace {

const QDateTime kNow(QDate(2027, 1, 2), QTime(9, 0), Qt::UTC);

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
    BatteryHistory h;
    h.battery = std::move(key);
    for (int i = days; i >= endsDaysAgo; --i) {
        h.samples.push_back(CapacitySample{.time = kNow.addDays(-i),
                                           .designCapacity = 50000,
                                           .fullChargeCapacity = 50000 - 10 * (days - i),
                                           .cycleCount = std::nullopt});
    }
    return h;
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

TEST(DailyReading, OfferedWhereInstalledAndTurnedOnBySystemctl)
{
    QTemporaryDir dir;
    const QString units = dir.filePath(QStringLiteral("units"));
    const QString config = dir.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(units) && QDir().mkpath(config));
    const QString systemctl = dir.filePath(QStringLiteral("systemctl"));
    const auto script = [&](const QByteArray& body) {
        testing_support::writeFile(systemctl, "#!/bin/sh\n" + body);
        QFile::setPermissions(systemctl, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const DailyReading daily({.systemctl = systemctl, .unitFolders = {units}, .configFolder = config});
    EXPECT_FALSE(daily.installed());
    testing_support::writeFile(units + QStringLiteral("/ampora-record.timer"), "[Timer]\n");
    EXPECT_TRUE(daily.installed());
    EXPECT_FALSE(daily.enabled());

    // systemctl's own words, with what a terminal would obey shown instead.
    script("echo 'Failed to connect to bus: No medium found\x1b[2J' >&2\nexit 1\n");
    try {
        testing_support::run(daily.enable());
        ADD_FAILURE() << "a failing systemctl is a failure";
    } catch (const PlatformError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Failed to connect to bus: No medium found\\x1b[2J"));
    }

    // A program that will not stop talking costs no more than the start of what it says.
    script("head -c 4000000 /dev/zero | tr '\\0' x\nexit 1\n");
    try {
        testing_support::run(daily.enable());
        ADD_FAILURE() << "a failing systemctl is a failure";
    } catch (const PlatformError& e) {
        EXPECT_EQ(std::string(e.what()), std::string(2048, 'x'));
    }

    const QString wants = config + QStringLiteral("/timers.target.wants");
    script(QStringLiteral("[ \"$*\" = '--user enable --now ampora-record.timer' ] || exit 3\nmkdir -p '%1' "
                          "&& touch '%1/ampora-record.timer'\n")
               .arg(wants)
               .toUtf8());
    testing_support::run(daily.enable());
    EXPECT_TRUE(daily.enabled());

    const DailyReading missing({.systemctl = dir.filePath(QStringLiteral("none")), .unitFolders = {units}});
    EXPECT_THROW(testing_support::run(missing.enable()), PlatformError);
}

TEST(SysfsReportService, AStandInTreeCarriesItsOwnPast)
{
    testing_support::SysfsTree sys;
    sys.supply("BAT0", {{"type", "Battery"},
                        {"serial_number", "7"},
                        {"energy_full_design", "50000000"},
                        {"energy_full", "45000000"}});
    testing_support::writeFile(
        sys.root() + QStringLiteral("/ampora-history.jsonl"),
        "{\"time\":\"2026-12-01T10:00:00Z\",\"battery\":\"7||50000\",\"designCapacity\":50000,"
        "\"fullChargeCapacity\":46000,\"capacityUnit\":\"mWh\",\"cycleCount\":null}\n");
    const SysfsReportService service(sys.root());
    EXPECT_EQ(service.historyLogPath(), sys.root() + QStringLiteral("/ampora-history.jsonl"));
    const BatteryReportData data = testing_support::run(service.load());
    const std::vector<BatteryHistory> past = testing_support::run(service.readHistory(data));
    ASSERT_EQ(past.size(), 1u);
    EXPECT_EQ(past[0].battery, batteryKey(data.batteries[0]));
    EXPECT_EQ(SysfsReportService(QStringLiteral("/sys")).historyLogPath(), defaultHistoryLogPath());
}
