// What a battery is doing at the moment it is read: from the kernel, from Windows' power status, in
// words, and how the window learns that it changed.
#include "l10n/momentary_phrases.h"
#include "logic/platform/linux/uevent_message.h"
#include "logic/report/system_power.h"
#include "logic/sysfs/sysfs_batteries.h"
#include "sysfs_tree.h"
#include "test_support.h"
#include "ui/results_view/report_view.h"

#include <string_view>

using namespace ampora;
using testing_support::SysfsTree;

namespace {

using vantrel::VantrelLocale;

struct KernelCase {
    const char* name;
    SysfsTree::AttributeList battery;
    std::optional<int> level;
    ChargeStatus status;
};

} // namespace

TEST(MomentaryFigures, TheKernelGivesTheLevelAndTheState)
{
    const KernelCase cases[] = {
        {"its own percentage", {{"capacity", "81"}, {"status", "Charging"}}, 81, ChargeStatus::charging},
        {"held at a limit", {{"capacity", "80"}, {"status", "Not charging"}}, 80, ChargeStatus::notCharging},
        {"full", {{"capacity", "100"}, {"status", "Full"}}, 100, ChargeStatus::full},
        {"from the stored energy",
         {{"energy_full", "50000000"}, {"energy_now", "12345000"}, {"status", "Discharging"}},
         25,
         ChargeStatus::discharging},
        {"from the stored charge",
         {{"charge_full", "4000000"}, {"charge_now", "4100000"}, {"status", "Unknown"}},
         100,
         ChargeStatus::unknown},
        {"a percentage out of range, a word of no kernel",
         {{"capacity", "140"}, {"status", "charging"}},
         std::nullopt,
         ChargeStatus::unknown},
        {"nothing stored of a capacity of zero",
         {{"energy_full", "0"}, {"energy_now", "10"}},
         std::nullopt,
         ChargeStatus::unknown},
    };
    for (const KernelCase& c : cases) {
        SCOPED_TRACE(c.name);
        SysfsTree sys;
        sys.supply("BAT0", {{"type", "Battery"}, {"energy_full_design", "60000000"}});
        sys.supply("BAT0", c.battery);
        const BatteryReportData data = readSysfsBatteries(sys.root());
        ASSERT_EQ(data.batteries.size(), 1u);
        EXPECT_EQ(data.batteries[0].chargePercent, c.level);
        EXPECT_EQ(data.batteries[0].chargeStatus, c.status);
    }
}

TEST(MomentaryFigures, MainsIsAnyOnlineMainsOrUsbSupplyOfTheMachine)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, SysfsTree::AttributeList>> supplies;
        std::optional<bool> onMains;
    };
    const Case cases[] = {
        {"no supply but the battery", {}, std::nullopt},
        {"an adapter plugged in", {{"AC", {{"type", "Mains"}, {"online", "1"}}}}, true},
        {"an adapter unplugged", {{"ADP1", {{"type", "Mains"}, {"online", "0"}}}}, false},
        {"a USB-C port that charges",
         {{"AC", {{"type", "Mains"}, {"online", "0"}}},
          {"ucsi-source-psy-1", {{"type", "USB"}, {"online", "2"}}}},
         true},
        {"a mouse on its cable",
         {{"AC", {{"type", "Mains"}, {"online", "0"}}},
          {"hidpp_charger", {{"type", "USB"}, {"scope", "Device"}, {"online", "1"}}}},
         false},
        {"an adapter that says nothing", {{"AC", {{"type", "Mains"}}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SysfsTree sys;
        sys.supply("BAT0", {{"type", "Battery"}, {"capacity", "50"}});
        for (const auto& [name, attributes] : c.supplies) {
            sys.supply(name, attributes);
        }
        EXPECT_EQ(readSysfsBatteries(sys.root()).onMains, c.onMains);
    }
}

// Windows sums up its batteries: a lone battery gets the level and the state, several only the mains.
TEST(MomentaryFigures, WindowsPowerStatusGoesToALoneBattery)
{
    struct Case {
        const char* name;
        SystemPowerStatus status;
        std::optional<int> level;
        ChargeStatus state;
    };
    const Case cases[] = {
        {"charging", {.onMains = true, .chargePercent = 64, .charging = true}, 64, ChargeStatus::charging},
        {"full on mains", {.onMains = true, .chargePercent = 100}, 100, ChargeStatus::full},
        {"held on mains", {.onMains = true, .chargePercent = 80}, 80, ChargeStatus::notCharging},
        {"on battery", {.onMains = false, .chargePercent = 31}, 31, ChargeStatus::discharging},
        {"nothing known", {}, std::nullopt, ChargeStatus::unknown},
        {"no battery in the system's eyes",
         {.onMains = true, .chargePercent = 50, .noBattery = true},
         std::nullopt,
         ChargeStatus::unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatteryReportData data;
        data.batteries.resize(1);
        withSystemPowerStatus(data, c.status);
        EXPECT_EQ(data.onMains, c.status.onMains);
        EXPECT_EQ(data.batteries[0].chargePercent, c.level);
        EXPECT_EQ(data.batteries[0].chargeStatus, c.state);
    }

    BatteryReportData two;
    two.batteries.resize(2);
    withSystemPowerStatus(two, {.onMains = true, .chargePercent = 70, .charging = true});
    EXPECT_EQ(two.onMains, true);
    for (const BatteryInfo& battery : two.batteries) {
        EXPECT_FALSE(battery.chargePercent);
        EXPECT_EQ(battery.chargeStatus, ChargeStatus::unknown);
    }
}

TEST(MomentaryFigures, TheLineSaysWhatIsKnownInTheInterfaceLanguage)
{
    struct Case {
        VantrelLocale locale;
        std::optional<int> level;
        ChargeStatus status;
        std::optional<bool> onMains;
        const char16_t* line;
        const char* icon;
    };
    const Case cases[] = {
        {VantrelLocale::en, 44, ChargeStatus::charging, true, u"44% · Charging", "battery_charging_full"},
        {VantrelLocale::en, 80, ChargeStatus::notCharging, true, u"80% · Not charging · Plugged in",
         "battery_5_bar"},
        {VantrelLocale::en, 100, ChargeStatus::full, true, u"100% · Fully charged · Plugged in",
         "battery_full"},
        {VantrelLocale::en, 9, ChargeStatus::discharging, false, u"9% · Discharging", "battery_0_bar"},
        // A driver that says nothing of its state: the mains still tells.
        {VantrelLocale::en, 50, ChargeStatus::unknown, false, u"50% · Discharging", "battery_3_bar"},
        {VantrelLocale::en, std::nullopt, ChargeStatus::unknown, true, u"Plugged in", "power"},
        {VantrelLocale::en, std::nullopt, ChargeStatus::unknown, std::nullopt, u"", ""},
        {VantrelLocale::ru, 80, ChargeStatus::notCharging, true,
         u"80\u00a0% · Не заряжается · Подключено к сети", "battery_5_bar"},
        {VantrelLocale::tr, 44, ChargeStatus::charging, true, u"%44 · Şarj oluyor", "battery_charging_full"},
        {VantrelLocale::ja, 100, ChargeStatus::full, true, u"100% · フル充電済み · 電源に接続中",
         "battery_full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        const BatteryInfo battery{.manufacturer = {},
                                  .chemistry = {},
                                  .designCapacity = {},
                                  .fullChargeCapacity = {},
                                  .cycleCount = {},
                                  .chargePercent = c.level,
                                  .chargeStatus = c.status};
        const QString line =
            momentaryLine(appExtraStringsFor(c.locale), NumberFormat(c.locale), battery, c.onMains);
        EXPECT_EQ(line, QString::fromUtf16(c.line));
        EXPECT_EQ(BatteryMomentData::of(battery, c.onMains, line).iconName, QString::fromLatin1(c.icon));
    }
}

TEST(MomentaryFigures, HowLongAgoInWordsAndWhenTheWordsChange)
{
    struct Case {
        VantrelLocale locale;
        qint64 seconds;
        const char16_t* text;
        qint64 untilChange;
    };
    const Case cases[] = {
        {VantrelLocale::en, 0, u"Read just now", 60},
        {VantrelLocale::en, 59, u"Read just now", 1},
        {VantrelLocale::en, 60, u"Read 1 minute ago", 60},
        {VantrelLocale::en, 150, u"Read 2 minutes ago", 30},
        {VantrelLocale::en, 3599, u"Read 59 minutes ago", 1},
        {VantrelLocale::en, 7200, u"Read 2 hours ago", 3600},
        {VantrelLocale::en, 3 * 86400 + 5, u"Read 3 days ago", 86400 - 5},
        // A clock set back: nothing is from the future.
        {VantrelLocale::en, -500, u"Read just now", 60},
        {VantrelLocale::ru, 21 * 60, u"Обновлено 21 минуту назад", 60},
        {VantrelLocale::ru, 22 * 3600, u"Обновлено 22 часа назад", 3600},
        {VantrelLocale::pl, 5 * 60, u"Zaktualizowano 5 minut temu", 60},
        {VantrelLocale::ja, 120, u"2 分前に更新", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(readAgo(appExtraStringsFor(c.locale), NumberFormat(c.locale), c.seconds),
                  QString::fromUtf16(c.text));
        EXPECT_EQ(secondsUntilReadAgoChanges(c.seconds), c.untilChange);
    }
}

TEST(MomentaryFigures, OnlyTheKernelsPowerSupplyEventsCount)
{
    using namespace std::string_view_literals;
    struct Case {
        std::string_view message;
        bool power;
    };
    const Case cases[] = {
        {"change@/devices/LNXSYSTM:00/ACPI0003:00/power_supply/AC\0ACTION=change\0"
         "DEVPATH=/devices/LNXSYSTM:00/ACPI0003:00/power_supply/AC\0SUBSYSTEM=power_supply\0"
         "POWER_SUPPLY_ONLINE=1\0"sv,
         true},
        {"change@/devices/x/power_supply/BAT0\0ACTION=change\0SUBSYSTEM=power_supply"sv,
         true}, // last pair cut
        {"add@/devices/pci0000:00/usb1\0ACTION=add\0SUBSYSTEM=usb\0"sv, false},
        {"change@/x\0SUBSYSTEM=power_supply_extra\0"sv, false},
        {"change@/x\0XSUBSYSTEM=power_supply\0"sv, false},
        {"libudev\0\xfe\xed\xca\xfe SUBSYSTEM=power_supply\0"sv, false}, // udev's form, not the kernel's
        {"SUBSYSTEM=power_supply"sv, false},                             // no header
        {""sv, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message.substr(0, c.message.find('\0'))));
        EXPECT_EQ(isPowerSupplyUevent(c.message.data(), c.message.size()), c.power);
    }
}
