/*
 * Checks the figures derived from a battery's raw capacities: health, wear, grade, the grouped
 * number format and the flags that say what needs care. Most tests run a table of inputs through
 * the BatteryInfo methods or the free functions gradeFor, formatMwh, batteryFlags and pastLimits.
 * Health comes first in that chain: wear is what remains of 100, the grade is taken from health,
 * and a missing health becomes an unknown grade rather than a number. The tables sit on the
 * boundaries, one step to either side, so they fix which side of a limit is included.
 */
#include "logic/models/battery_info.h"
#include "test_support.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ampora;

namespace {

// One row of inputs and results; health and wear are either both given or both absent.
struct HealthCase {
    std::optional<std::int64_t> design;
    std::optional<std::int64_t> full;
    std::optional<double> health;
    std::optional<double> wear;
    HealthGrade grade;
};

TEST(BatteryModel, HealthWearAndGradeFollowTheCapacities)
{
    // Health is full / design * 100, held within 0 to 100: 42450 of 50000 is 84.9 and just misses
    // excellent, 61000 would be 122 and becomes 100, and -10 becomes 0. A design of zero, below
    // zero or absent gives no health at all, while a full charge of 0 is a real 0%.
    const HealthCase cases[] = {
        {50000, 43000, 86.0, 14.0, HealthGrade::excellent},
        {50000, 42500, 85.0, 15.0, HealthGrade::excellent},
        {50000, 42450, 84.9, 15.1, HealthGrade::good},
        {50000, 35000, 70.0, 30.0, HealthGrade::good},
        {50000, 25000, 50.0, 50.0, HealthGrade::worn},
        {50000, 24950, 49.9, 50.1, HealthGrade::replace},
        {50000, 0, 0.0, 100.0, HealthGrade::replace},
        {50000, 61000, 100.0, 0.0, HealthGrade::excellent},
        {50000, -10, 0.0, 100.0, HealthGrade::replace},
        {0, 40000, std::nullopt, std::nullopt, HealthGrade::unknown},
        {-5, 40000, std::nullopt, std::nullopt, HealthGrade::unknown},
        {std::nullopt, 40000, std::nullopt, std::nullopt, HealthGrade::unknown},
        {50000, std::nullopt, std::nullopt, std::nullopt, HealthGrade::unknown},
        // A capacity no battery can have gives no health, however the two compare.
        {kMostRealMwh, kMostRealMwh, 100.0, 0.0, HealthGrade::excellent},
        {kMostRealMwh + 1, 40000, std::nullopt, std::nullopt, HealthGrade::unknown},
        {50000, kMostRealMwh + 1, std::nullopt, std::nullopt, HealthGrade::unknown},
        {INT64_MAX, INT64_MAX, std::nullopt, std::nullopt, HealthGrade::unknown},
    };
    for (const auto& c : cases) {
        // An absent capacity is printed as -999 in the trace; the number plays no part in the
        // check.
        SCOPED_TRACE(testing::Message()
                     << "design " << c.design.value_or(-999) << " full " << c.full.value_or(-999));
        const BatteryInfo b{.manufacturer = {},
                            .chemistry = {},
                            .designCapacity = c.design,
                            .fullChargeCapacity = c.full,
                            .cycleCount = {}};
        // Has to stop the test on a mismatch, since the lines below dereference the optional.
        ASSERT_EQ(b.healthPercent().has_value(), c.health.has_value());
        if (c.health) {
            EXPECT_NEAR(*b.healthPercent(), *c.health, 1e-9);
            EXPECT_NEAR(*b.wearPercent(), *c.wear, 1e-9);
            EXPECT_LE(*b.healthPercent(), 100.0);
        } else {
            EXPECT_FALSE(b.wearPercent());
        }
        EXPECT_EQ(gradeFor(b.healthPercent()), c.grade);
    }
}

// Charge and relative units are bounded as what they count: a pack in mAh holds less than the same figure
// in mWh, a relative unit has no size.
TEST(BatteryModel, EachUnitHasItsOwnBoundOfARealBattery)
{
    const struct {
        const char* story;
        CapacityUnit unit;
        bool relative;
        std::int64_t most;
    } cases[] = {
        {"energy", CapacityUnit::mWh, false, 10'000'000},
        {"charge", CapacityUnit::mAh, false, 3'333'333},
        {"relative", CapacityUnit::mWh, true, 4'294'967'294},
    };
    // The full charge stays at the bound while the design goes one past it, so the design alone is
    // enough to take the health away.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        BatteryInfo b;
        b.capacityUnit = c.unit;
        b.relativeCapacity = c.relative;
        b.designCapacity = c.most;
        b.fullChargeCapacity = c.most;
        // Comparing the optional itself means an absent health fails here instead of being
        // dereferenced.
        EXPECT_EQ(b.healthPercent(), 100.0);
        b.designCapacity = c.most + 1;
        EXPECT_FALSE(b.healthPercent());
        EXPECT_EQ(gradeFor(b.healthPercent()), HealthGrade::unknown);
    }
}

TEST(BatteryModel, GradeThresholdsAreInclusiveAndNaNIsReplace)
{
    EXPECT_EQ(gradeFor(85.0), HealthGrade::excellent);
    EXPECT_EQ(gradeFor(84.999), HealthGrade::good);
    EXPECT_EQ(gradeFor(70.0), HealthGrade::good);
    EXPECT_EQ(gradeFor(50.0), HealthGrade::worn);
    // Every ordered comparison with NaN is false, so a chain of at-least tests falls through to
    // the lowest grade. An absent health is a separate case and stays unknown.
    EXPECT_EQ(gradeFor(std::nan("")), HealthGrade::replace);
    EXPECT_EQ(gradeFor(std::nullopt), HealthGrade::unknown);
}

TEST(BatteryModel, WearIsTheUnroundedRemainder)
{
    const BatteryInfo b{.manufacturer = {},
                        .chemistry = {},
                        .designCapacity = 10000,
                        .fullChargeCapacity = 8753,
                        .cycleCount = {}};
    // Compared exactly, not nearly: 87.53% health leaves about 12.47, and rounding health first or
    // computing it in another order could change the last bits.
    EXPECT_EQ(*b.wearPercent(), 100.0 - (8753.0 / 10000.0 * 100.0));
}

TEST(BatteryModel, FormatMwhGroupsDigitsWithNarrowNoBreakSpaces)
{
    // Groups are counted from the right, so 1234567 splits as 1, 234, 567. The sign is a plain
    // hyphen and belongs to the first group. The smallest int64_t is included because its
    // magnitude does not fit the type, so negating it before formatting would overflow.
    const QString nb(QChar(0x202F));
    const std::pair<std::int64_t, QString> cases[] = {
        {0, QStringLiteral("0")},
        {100, QStringLiteral("100")},
        {999, QStringLiteral("999")},
        {1000, QStringLiteral("1") + nb + QStringLiteral("000")},
        {57000, QStringLiteral("57") + nb + QStringLiteral("000")},
        {1234567, QStringLiteral("1") + nb + QStringLiteral("234") + nb + QStringLiteral("567")},
        {-4500, QStringLiteral("-4") + nb + QStringLiteral("500")},
        {std::numeric_limits<std::int64_t>::min(), QStringLiteral("-9") + nb + QStringLiteral("223") + nb +
                                                       QStringLiteral("372") + nb + QStringLiteral("036") +
                                                       nb + QStringLiteral("854") + nb +
                                                       QStringLiteral("775") + nb + QStringLiteral("808")},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatMwh(value), text) << value;
    }
}

// A limit is passed only beyond it, and never by a number that is not known.
TEST(BatteryModel, FlagsSayWhatNeedsCareAndWhichLimitIsPassed)
{
    using enum BatteryFlag;
    // Sets only the three figures the flags are mostly about; everything else keeps its default.
    const auto battery = [](std::optional<std::int64_t> design, std::optional<std::int64_t> full,
                            std::optional<std::int64_t> cycles) {
        BatteryInfo b;
        b.designCapacity = design;
        b.fullChargeCapacity = full;
        b.cycleCount = cycles;
        return b;
    };
    // With a design of 50000, 80% is 40000: that value passes and 39999, at 79.998%, is below.
    // Likewise 500 cycles are within the limit and 501 are over.
    const BatteryLimits limits{.warnBelowPercent = 80.0, .maxCycles = 500};
    // The flags are compared as a vector, so their order is part of what is expected. A count or
    // design of zero is treated as not known, and default limits raise neither of the two limit
    // flags.
    const struct {
        const char* story;
        BatteryInfo battery;
        BatteryLimits limits;
        std::vector<BatteryFlag> flags;
    } cases[] = {
        {"fine, no limits", battery(50000, 45000, 100), {}, {}},
        {"fine within limits", battery(50000, 45000, 100), limits, {}},
        {"exactly at both limits", battery(50000, 40000, 500), limits, {}},
        {"below and over", battery(50000, 39999, 501), limits, {belowThreshold, overMaxCycles}},
        {"over design", battery(50000, 51000, 10), limits, {clampedOverDesign}},
        {"unknown health and cycles",
         battery(std::nullopt, 40000, std::nullopt),
         limits,
         {cyclesUnknown, designMissing}},
        {"zero design and zero cycles", battery(0, 40000, 0), limits, {cyclesUnknown, designMissing}},
        // Keeps the grade its figures give, and says what the 0 may mean.
        {"zero full charge", battery(50000, 0, 100), {}, {fullChargeZero}},
        {"figures no battery can have",
         battery(INT64_MAX, INT64_MAX, INT64_MAX),
         {},
         {designImplausible, fullChargeImplausible, cyclesImplausible}},
        // No health is given, so none is shown as 100.
        {"full above a design no battery has",
         battery(kMostRealMwh + 1, kMostRealMwh + 2, 100),
         {},
         {designImplausible, fullChargeImplausible}},
        {"at the bounds", battery(kMostRealMwh, kMostRealMwh, kMostRealCycles), {}, {}},
        // The count stays, so a limit still reads it.
        {"cycles past any battery and the limit",
         battery(50000, 45000, kMostRealCycles + 1),
         limits,
         {cyclesImplausible, overMaxCycles}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        EXPECT_EQ(batteryFlags(c.battery, c.limits), c.flags);
        // pastLimits has to agree with the flags: true when either limit flag is expected, and not
        // for the others, such as an implausible or missing figure.
        const bool past = std::find(c.flags.begin(), c.flags.end(), belowThreshold) != c.flags.end() ||
                          std::find(c.flags.begin(), c.flags.end(), overMaxCycles) != c.flags.end();
        EXPECT_EQ(pastLimits(c.battery, c.limits), past);
    }

    BatteryInfo marked = battery(100, 90, 5);
    marked.relativeCapacity = true;
    marked.capacityUnit = CapacityUnit::mAh;
    marked.chargeEndThreshold = 80;
    // A charge limit of 80 is flagged, while one of 100 below is not, since it holds nothing back.
    EXPECT_EQ(batteryFlags(marked, {}), (std::vector{relativeCapacity, capacityInMah, chargeLimitActive}));
    marked.chargeEndThreshold = 100;
    EXPECT_EQ(batteryFlags(marked, {}), (std::vector{relativeCapacity, capacityInMah}));
}
} // namespace
