/*
 * Checks, case by case, how battery health, wear and capacity are rounded and written as card
 * texts, with a dash where health or wear is unknown.
 */
#include "logic/models/battery_figures.h"

#include <gtest/gtest.h>

namespace ampora {
namespace {

TEST(CardFigures, HealthIsWholeWithHalvesUp)
{
    // 84.5 gives 85, where rounding halves to even would give 84; 84.49 stays below the half.
    const struct {
        std::optional<double> health;
        const char16_t* expected;
    } cases[] = {
        {84.6, u"85"},   {84.5, u"85"}, {84.49, u"84"}, {85.0, u"85"},
        {100.0, u"100"}, {0.0, u"0"},   {0.5, u"1"},    {std::nullopt, u"—"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health ? *c.health : -1.0);
        EXPECT_EQ(healthFigure(c.health), QString::fromUtf16(c.expected));
    }
}

TEST(CardFigures, WearHasOneDecimalUnlessExactlyWhole)
{
    // Wholeness is judged before rounding: 15.0 is written as 15, but 15.00001 keeps its decimal
    // as 15.0, and 99.96 becomes 100.0.
    const struct {
        std::optional<double> wear;
        const char16_t* expected;
    } cases[] = {
        {100.0 - 84.6, u"15.4 %"}, {12.34, u"12.3 %"},    {20.0, u"20 %"},     {0.0, u"0 %"},
        {15.0, u"15 %"},           {15.00001, u"15.0 %"}, {99.96, u"100.0 %"}, {std::nullopt, u"—"},
    };
    for (const auto& c : cases) {
        // -1 stands for a missing value in the trace.
        SCOPED_TRACE(c.wear ? *c.wear : -1.0);
        EXPECT_EQ(wearFigure(c.wear), QString::fromUtf16(c.expected));
    }
}

TEST(CardFigures, CapacityCarriesItsUnit)
{
    EXPECT_EQ(capacityFigure(57000, CapacityUnit::mWh), QStringLiteral("57\u202F000 mWh"));
    EXPECT_EQ(capacityFigure(4200, CapacityUnit::mAh), QStringLiteral("4\u202F200 mAh"));
}

} // namespace
} // namespace ampora
