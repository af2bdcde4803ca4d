#include "logic/report/sysfs_report_service.h"
#include "sysfs_tree.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>

using namespace ampora;

namespace {

using Attributes = std::map<QString, QByteArray>;

using testing_support::SysfsTree;

// Writes attributes whose values are exact bytes (no newline added), for the odd-value cases.
void writeAttributes(const SysfsTree& sys, const char* supply, const Attributes& attributes)
{
    const QString folder = sys.supplyFolder(supply);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [attribute, value] : attributes) {
        testing_support::writeFile(folder + u'/' + attribute, value);
    }
}

TEST(SysfsReportService, ReadsSystemBatteriesInNameOrderAndSkipsOtherSupplies)
{
    SysfsTree sys;
    sys.product("ThinkPad T14 Gen 3");
    sys.supply("CMB0", {{"type", "Battery"},
                        {"charge_full_design", "4000000"},
                        {"charge_full", "3000000"},
                        {"voltage_min_design", "11400000"},
                        {"technology", "Unknown"},
                        {"cycle_count", "0"}});
    sys.supply("BAT1", {{"type", "Battery"},
                        {"scope", "System"},
                        {"charge_full_design", "5000000"},
                        {"charge_full", "4000000"}});
    sys.supply("BAT0", {{"type", "Battery"},
                        {"manufacturer", " SMP "},
                        {"technology", "Li-poly"},
                        {"energy_full_design", "57000000"},
                        {"energy_full", "48260000"},
                        {"cycle_count", "412"}});
    sys.supply("AC", {{"type", "Mains"}, {"online", "1"}});
    sys.supply("hidpp_battery_0", {{"type", "Battery"}, {"scope", "Device"}, {"energy_full_design", "1000"}});

    const BatteryReportData data = testing_support::run(SysfsReportService(sys.root()).load());
    EXPECT_EQ(data.productName, QStringLiteral("ThinkPad T14 Gen 3"));
    ASSERT_EQ(data.batteries.size(), 3u);

    const BatteryInfo& energy = data.batteries[0]; // BAT0: µWh → mWh
    EXPECT_EQ(energy.manufacturer, QStringLiteral("SMP"));
    EXPECT_EQ(energy.chemistry, QStringLiteral("Li-poly"));
    EXPECT_EQ(energy.designCapacity, 57000);
    EXPECT_EQ(energy.fullChargeCapacity, 48260);
    EXPECT_EQ(energy.cycleCount, 412);

    const BatteryInfo& noVoltage = data.batteries[1]; // BAT1: mAh, but the ratio holds
    EXPECT_EQ(noVoltage.designCapacity, 5000);
    EXPECT_EQ(noVoltage.fullChargeCapacity, 4000);
    EXPECT_DOUBLE_EQ(*noVoltage.healthPercent(), 80.0);

    const BatteryInfo& charge = data.batteries[2]; // CMB0: µAh × µV ÷ 10⁹
    EXPECT_EQ(charge.designCapacity, 45600);
    EXPECT_EQ(charge.fullChargeCapacity, 34200);
    EXPECT_FALSE(charge.chemistry);  // "Unknown"
    EXPECT_FALSE(charge.cycleCount); // 0: not counted by the driver
}

TEST(SysfsReportService, OddValuesAreLeftAbsentRatherThanInvented)
{
    const struct {
        const char* name;
        Attributes attributes;
        std::optional<std::int64_t> design;
        std::optional<std::int64_t> full;
        std::optional<std::int64_t> cycles;
    } cases[] = {
        {"non-numeric",
         {{QStringLiteral("energy_full_design"), "abc"}, {QStringLiteral("energy_full"), "12x"}},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"negative",
         {{QStringLiteral("energy_full_design"), "50000000"},
          {QStringLiteral("energy_full"), "-1"},
          {QStringLiteral("cycle_count"), "-3"}},
         50000,
         std::nullopt,
         std::nullopt},
        {"beyond 64 bits",
         {{QStringLiteral("energy_full_design"), "99999999999999999999999"}},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"charge overflowing with voltage",
         {{QStringLiteral("charge_full_design"), "9223372036854775807"},
          {QStringLiteral("charge_full"), "4000000"},
          {QStringLiteral("voltage_min_design"), "11400000"}},
         std::nullopt,
         45600,
         std::nullopt},
        {"empty",
         {{QStringLiteral("energy_full_design"), ""}, {QStringLiteral("cycle_count"), "\n"}},
         std::nullopt,
         std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SysfsTree sys;
        Attributes attributes = c.attributes;
        attributes[QStringLiteral("type")] = "Battery";
        writeAttributes(sys, "BAT0", attributes);
        const BatteryReportData data = readSysfsBatteries(sys.root());
        ASSERT_EQ(data.batteries.size(), 1u);
        EXPECT_EQ(data.batteries[0].designCapacity, c.design);
        EXPECT_EQ(data.batteries[0].fullChargeCapacity, c.full);
        EXPECT_EQ(data.batteries[0].cycleCount, c.cycles);
        EXPECT_FALSE(data.productName);
    }
}

TEST(SysfsReportService, AnAttributeThatFailsToReadIsAbsent)
{
    SysfsTree sys;
    sys.supply("BAT0", {{"type", "Battery"}, {"energy_full", "1"}});
    // A folder in place of a file fails on read, as a driver answering ENODEV does.
    QDir().mkpath(sys.supplyFolder("BAT0") + QStringLiteral("/energy_full_design"));
    const BatteryReportData data = readSysfsBatteries(sys.root());
    ASSERT_EQ(data.batteries.size(), 1u);
    EXPECT_FALSE(data.batteries[0].designCapacity);
}

TEST(SysfsReportService, AMachineWithoutPowerSuppliesHasNoBattery)
{
    const QTemporaryDir empty;
    const BatteryReportData data = readSysfsBatteries(empty.path());
    EXPECT_FALSE(data.hasBatteries());
    EXPECT_FALSE(data.productName);
}

} // namespace
