// What a battery is doing at the moment it is read: from the kernel, from Windows' power status, and how
// the window learns that it changed.
#include "logic/platform/linux/uevent_message.h"
#include "logic/report/system_power.h"
#include "logic/sysfs/sysfs_batteries.h"
#include "sysfs_tree.h"
#include "test_support.h"

#include <string_view>

using namespace ampora;
using testing_support::SysfsTree;

namespace {

// One set of battery attributes and what must be read from it. An empty `level` means that no
// percentage could be had, which is different from a battery at 0.
struct KernelCase {
    const char* name;
    SysfsTree::AttributeList battery;
    std::optional<int> level;
    ChargeStatus status;
};

} // namespace

TEST(MomentaryFigures, TheKernelGivesTheLevelAndTheState)
{
    // The kernel's own `capacity` gives the level; without it, the level is what is stored over
    // what fits, rounded: 12345000 of 50000000 is 24.69 %, so 25. A ratio above one is capped, as
    // 4100000 of 4000000 gives 100, but a `capacity` of 140 is dropped instead. Status words are
    // matched with their case, so "charging" is unknown.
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
        // Both calls name BAT0: the case's attributes join the common ones on one supply, hence
        // the single battery expected below.
        sys.supply("BAT0", {{"type", "Battery"}, {"energy_full_design", "60000000"}});
        sys.supply("BAT0", c.battery);
        const BatteryReportData data = readSysfsBatteries(sys.root());
        // This has to stop the test, since the next lines index the first battery.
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
        // Three outcomes: true when a supply that counts is online, false when those that count
        // are all offline, and empty when none of them says.
        std::optional<bool> onMains;
    };
    // One online supply is enough, and `online` may be 2 as well as 1: the offline AC beside the
    // USB port at 2 still gives true. A supply whose scope is Device powers something else, so the
    // mouse's 1 does not count.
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
    // The state is worked out from the flags: charging wins, mains without charging is full at 100
    // and held at 80, and no mains means discharging. With `noBattery` set, the 50 % is ignored
    // although the mains answer is kept.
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
        // The mains answer passes through unchanged in every case, also when it is empty.
        EXPECT_EQ(data.onMains, c.status.onMains);
        EXPECT_EQ(data.batteries[0].chargePercent, c.level);
        EXPECT_EQ(data.batteries[0].chargeStatus, c.state);
    }

    BatteryReportData two;
    two.batteries.resize(2);
    withSystemPowerStatus(two, {.onMains = true, .chargePercent = 70, .charging = true});
    EXPECT_EQ(two.onMains, true);
    // The 70 % and the charging flag must reach neither entry, because nothing tells which battery
    // they belong to.
    for (const BatteryInfo& battery : two.batteries) {
        EXPECT_FALSE(battery.chargePercent);
        EXPECT_EQ(battery.chargeStatus, ChargeStatus::unknown);
    }
}

TEST(MomentaryFigures, OnlyTheKernelsPowerSupplyEventsCount)
{
    using namespace std::string_view_literals;
    struct Case {
        // A view made with `sv` keeps the NULs inside the literal; a plain C string would end
        // after the header.
        std::string_view message;
        bool power;
    };
    // A whole NUL-separated pair after the header has to equal SUBSYSTEM=power_supply: a longer
    // value or a longer key around the same text is refused, while a last pair without its closing
    // NUL is taken.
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
        // Names the case by its header. Without a NUL, `find` gives npos and the whole message is
        // used.
        SCOPED_TRACE(std::string(c.message.substr(0, c.message.find('\0'))));
        EXPECT_EQ(isPowerSupplyUevent(c.message.data(), c.message.size()), c.power);
    }
}
