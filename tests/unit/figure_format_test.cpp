/*
 * Checks how battery figures become text, both in the fixed style and in the styles that
 * NumberFormat builds for a language. One table runs the same numbers through each style and
 * compares them with literal strings, then checks that missing values give noValue(). A second
 * test compares the percent figures with NumberFormat's own percent text, so it needs no literals.
 */
#include "l10n/number_format.h"
#include "logic/models/battery_figures.h"
#include "test_support.h"

#include <array>

using vantrel::VantrelLocale;

namespace ampora {
namespace {

// One battery's figures as each style writes them: the card's fixed style and a few languages whose
// decimal point, percent sign and spaces differ.
TEST(FigureFormat, EachStyleWritesEveryFigureOnce)
{
    // Each field is the expected text for the number beside it, so a new style needs a row with
    // all nine strings in this order.
    struct Case {
        const char* name;
        FigureFormat figures;
        const char16_t* health;        // 84.6
        const char16_t* healthPercent; // 84.6, whole
        const char16_t* healthColumn;  // 84.6, one decimal
        const char16_t* wear;          // 15.4
        const char16_t* wholeWear;     // 20
        const char16_t* wearColumn;    // 20, one decimal
        const char16_t* energy;        // 57 000 mWh
        const char16_t* charge;        // 4 200 mAh
        const char16_t* cycles;        // 1 234
    };
    const Case cases[] = {
        {"fixed", FigureFormat::fixed(), u"85", u"85%", u"84.6%", u"15.4 %", u"20 %", u"20.0 %",
         u"57\u202F000 mWh", u"4\u202F200 mAh", u"1234"},
        {"en", NumberFormat(VantrelLocale::en).figures(), u"85", u"85%", u"84.6%", u"15.4%", u"20%", u"20.0%",
         u"57\u202F000 mWh", u"4\u202F200 mAh", u"1234"},
        {"de", NumberFormat(VantrelLocale::de).figures(), u"85", u"85\u00A0%", u"84,6\u00A0%", u"15,4\u00A0%",
         u"20\u00A0%", u"20,0\u00A0%", u"57\u202F000\u00A0mWh", u"4\u202F200\u00A0mAh", u"1234"},
        {"tr", NumberFormat(VantrelLocale::tr).figures(), u"85", u"%85", u"%84,6", u"%15,4", u"%20", u"%20,0",
         u"57\u202F000\u00A0mWh", u"4\u202F200\u00A0mAh", u"1234"},
        {"ja", NumberFormat(VantrelLocale::ja).figures(), u"85", u"85%", u"84.6%", u"15.4%", u"20%", u"20.0%",
         u"57\u202F000\u00A0mWh", u"4\u202F200\u00A0mAh", u"1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FigureFormat& f = c.figures;
        EXPECT_EQ(f.health(84.6), QString::fromUtf16(c.health));
        // With no decimals asked for, 84.6 rounds up to 85; the next check asks for one decimal
        // and keeps 84.6.
        EXPECT_EQ(f.healthPercent(84.6), QString::fromUtf16(c.healthPercent));
        EXPECT_EQ(f.healthPercent(84.6, 1), QString::fromUtf16(c.healthColumn));
        // In doubles this difference is slightly more than 15.4, so the text also shows that the
        // stray digits are dropped.
        EXPECT_EQ(f.wear(100.0 - 84.6), QString::fromUtf16(c.wear));
        // Without a count of decimals, wear shows one only when needed: 15.4 keeps its digit and
        // 20.0 becomes 20. Asking for one decimal forces 20.0, which keeps a column even.
        EXPECT_EQ(f.wear(20.0), QString::fromUtf16(c.wholeWear));
        EXPECT_EQ(f.wear(20.0, 1), QString::fromUtf16(c.wearColumn));
        EXPECT_EQ(f.capacity(57000, CapacityUnit::mWh), QString::fromUtf16(c.energy));
        EXPECT_EQ(f.capacity(4200, CapacityUnit::mAh), QString::fromUtf16(c.charge));
        // Cycles are not grouped: 1234 stays whole in each style, although 4200 mAh is split.
        EXPECT_EQ(f.cycles(1234), QString::fromUtf16(c.cycles));

        // Whatever the style, a figure that is missing is the one dash.
        EXPECT_EQ(f.health(std::nullopt), noValue());
        EXPECT_EQ(f.healthPercent(std::nullopt), noValue());
        EXPECT_EQ(f.healthPercent(std::nullopt, 1), noValue());
        EXPECT_EQ(f.wear(std::nullopt), noValue());
        EXPECT_EQ(f.wear(std::nullopt, 1), noValue());
        EXPECT_EQ(f.capacity(std::nullopt, CapacityUnit::mWh), noValue());
        EXPECT_EQ(f.cycles(std::nullopt), noValue());
    }
}

// A figure's percent sign sits where the language's own percent pattern puts it.
TEST(FigureFormat, PercentFiguresFollowTheLanguagesPattern)
{
    for (const VantrelLocale locale :
         {VantrelLocale::en, VantrelLocale::de, VantrelLocale::tr, VantrelLocale::ja}) {
        SCOPED_TRACE(vantrel::localeCode(locale).toStdString());
        const NumberFormat numbers(locale);
        // Two decimals show 72.25 and 27.75 exactly, so rounding cannot hide a difference between
        // the two paths.
        EXPECT_EQ(numbers.figures().healthPercent(72.25, 2), numbers.percent(72.25, 2));
        EXPECT_EQ(numbers.figures().wear(27.75, 2), numbers.percent(27.75, 2));
    }
}

} // namespace
} // namespace ampora
