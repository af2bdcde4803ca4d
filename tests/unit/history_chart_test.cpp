// How a card's chart draws a long history at the cost of its width, and its axes' words.
#include "history_fixture.h"
#include "logic/history/capacity_history.h"
#include "test_support.h"
#include "ui/history_chart/chart_series.h"
#include "ui/history_chart/history_chart_item.h"

using namespace ampora;

namespace {

const QDateTime kNow = testing_support::kHistoryNow;

// Builds readings through the shared fixture, so a test says only which battery key, how many days
// and how long ago they end.
[[nodiscard]] BatteryHistory history(std::optional<QString> key, int days, int endsDaysAgo = 1)
{
    return testing_support::dailyHistory(std::move(key), days, endsDaysAgo);
}

// Feeds 100,000 points to a drawing 600 columns wide. The limit of four points per column allows
// at most 2,400 back, and within that the ends, the highest and the lowest reading must survive.
TEST(HistoryChart, ALongHistoryIsDrawnAtTheCostOfItsWidthKeepingEveryExtreme)
{
    std::vector<ChartPoint> points;
    // The line falls slowly from 90 to about 80, and each 97th point dips by 5. A column spans
    // about 167 points, so each holds at least one dip. The deepest is the last, at 99,910: 90 -
    // 9.991 - 5 = 75.009.
    for (int i = 0; i < 100'000; ++i) {
        points.push_back({double(i), 90.0 - i * 0.0001 + ((i % 97) == 0 ? -5.0 : 0.0)});
    }
    points[54'321].health = 99.5; // a spike the line must still show
    const std::vector<ChartPoint> shown = decimated(points, 0, 100'000, 600);
    EXPECT_LE(shown.size(), 4u * 600);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(),
                               [](const ChartPoint& a, const ChartPoint& b) { return a.time < b.time; }));
    // Times are compared exactly, which works because they are whole numbers and a kept point must
    // be one of the originals, not an average of its neighbours.
    const auto has = [&](double time) {
        return std::any_of(shown.begin(), shown.end(), [&](const ChartPoint& p) { return p.time == time; });
    };
    EXPECT_TRUE(has(0) && has(99'999) && has(54'321));
    const auto lowest =
        std::min_element(shown.begin(), shown.end(),
                         [](const ChartPoint& a, const ChartPoint& b) { return a.health < b.health; });
    // The drawn minimum must equal the source's minimum. Smoothing or picking points at a fixed
    // stride would lift it or miss it.
    EXPECT_DOUBLE_EQ(
        lowest->health,
        std::min_element(points.begin(), points.end(), [](const ChartPoint& a, const ChartPoint& b) {
            return a.health < b.health;
        })->health);
    // Few points are drawn as they are.
    const std::vector<ChartPoint> few(points.begin(), points.begin() + 100);
    // A hundred points for 600 columns are already fewer than the width allows, so none may be
    // dropped.
    EXPECT_EQ(decimated(few, 0, 100, 600).size(), 100u);
}

// A stand-in for the label font: wide characters take a full em, the others about half of one.
[[nodiscard]] double labelWidth(const QString& label)
{
    double width = 0;
    for (const QChar c : label) {
        // From U+2E80 on a character counts as wide: "7月" measures 6.5 + 11 = 17.5, "2015"
        // measures 26.
        width += c.unicode() >= 0x2e80 ? 11.0 : 6.5;
    }
    return width;
}

// The label measure is passed in as a function, so tick choice here does not depend on installed
// fonts. The margins take 48 of the width.
[[nodiscard]] TickRoom roomOf(double width)
{
    return TickRoom{.plotLeft = 40, .plotRight = 8, .width = width, .widthOf = labelWidth};
}

TEST(HistoryChart, TheAxesSpeakTheLanguage)
{
    struct Case {
        vantrel::VantrelLocale locale;
        int days;
        QStringList firstTicks;
    };
    const Case cases[] = {
        // The axis' first year is named at its start, before the first whole one.
        {vantrel::VantrelLocale::en, 12 * 365, {QStringLiteral("2015"), QStringLiteral("2016")}},
        {vantrel::VantrelLocale::ru, 200, {QStringLiteral("июль 2026"), QStringLiteral("авг.")}},
        {vantrel::VantrelLocale::ja, 200, {QStringLiteral("7月 2026"), QStringLiteral("8月")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        // Without a fit the analysis carries the reason instead; the projection test below sets
        // the pair the other way round.
        HistoryAnalysis analysis{.history = history(QStringLiteral("k"), c.days),
                                 .fit = std::nullopt,
                                 .reason = NoFitReason::notFalling};
        const auto series = chartSeries(analysis, c.locale);
        const std::vector<ChartTick> ticks = timeTicks(*series, roomOf(1100));
        // Stops the test here when there are too few ticks, since the next lines index the first
        // two.
        ASSERT_GE(ticks.size(), 2u);
        EXPECT_EQ(ticks[0].label, c.firstTicks[0]);
        EXPECT_EQ(ticks[1].label, c.firstTicks[1]);
        // Russian puts a no-break space before the percent sign, so the number and its sign cannot
        // be split between lines.
        EXPECT_EQ(series->healthTicks.front().label, c.locale == vantrel::VantrelLocale::ru
                                                         ? QStringLiteral("100\u00a0%")
                                                         : QStringLiteral("100%"));
    }
}

// Runs nine spans, three languages and three widths, 81 axes in all, and lays the labels out again
// by the view's rule to prove that they keep apart.
TEST(HistoryChart, TimeLabelsSpreadOverTheAxisAndNeverTouchForAnySpan)
{
    // A start in the middle of a month and at six in the morning keeps the range from beginning on
    // a round day, month or year.
    const QDateTime from(QDate(2000, 3, 17), QTime(6, 0), Qt::UTC);
    for (const double days : {1.0, 3.0, 20.0, 75.0, 200.0, 700.0, 4 * 365.0, 12 * 365.0, 36'500.0}) {
        for (const vantrel::VantrelLocale locale :
             {vantrel::VantrelLocale::en, vantrel::VantrelLocale::ru, vantrel::VantrelLocale::ja}) {
            for (const double width : {320.0, 680.0, 1500.0}) {
                SCOPED_TRACE(testing::Message() << days << " days, " << width << " px, "
                                                << vantrel::localeCode(locale).toStdString());
                // Only the language and the time range are set, so the ticks have to come from
                // these and not from readings.
                ChartSeries series;
                series.locale = locale;
                series.timeMin = double(from.toMSecsSinceEpoch());
                series.timeMax = series.timeMin + days * 86'400'000.0;
                const TickRoom room = roomOf(width);
                const std::vector<ChartTick> ticks = timeTicks(series, room);
                // A single day may have room for just one label; from three days on there must be
                // two.
                ASSERT_GE(ticks.size(), days >= 3 ? 2u : 1u);
                EXPECT_LE(ticks.size(), 7u);
                const double plot = width - room.plotLeft - room.plotRight;
                // Far enough left that the first label passes the gap check wherever it lies.
                double lastRight = -1e9;
                for (const ChartTick& tick : ticks) {
                    const double share = (tick.at - series.timeMin) / (series.timeMax - series.timeMin);
                    ASSERT_GE(share, 0.0);
                    ASSERT_LE(share, 1.0);
                    // As the view lays a label: centred, kept inside the plot's left and the item's right.
                    const double w = labelWidth(tick.label);
                    // At 320 px the plot is 272 wide. A 26 px label at share 0 would start at 27
                    // and is moved to 40; at share 1 it would start at 299 and is moved to 294, so
                    // it ends at the item's edge.
                    const double left =
                        std::min(std::max(room.plotLeft + plot * share - w / 2, room.plotLeft), width - w);
                    EXPECT_GE(left, lastRight + 12) << tick.label.toStdString();
                    lastRight = left + w;
                }
                if (ticks.size() >= 2) {
                    const auto shareOf = [&](const ChartTick& t) {
                        return (t.at - series.timeMin) / (series.timeMax - series.timeMin);
                    };
                    // Labels crowded into one half would pass the gap check, so the first must lie
                    // within 45 % of the axis and the last beyond 55 %.
                    EXPECT_LE(shareOf(ticks.front()), 0.45);
                    EXPECT_GE(shareOf(ticks.back()), 0.55);
                }
            }
        }
    }
}

TEST(HistoryChart, AProjectionLeavesTheReadingsTheirShareAndRunsToTheLevelWorthKnowing)
{
    const BatteryHistory readings = history(QStringLiteral("k"), 200);
    const double first = double(readings.samples.front().time.toMSecsSinceEpoch());
    const double last = double(readings.samples.back().time.toMSecsSinceEpoch());
    const double day = 86'400'000.0;
    // Crossing dates count from the last reading, with a band of 40 days on either side.
    const auto crossingIn = [&](int days) {
        const QDate date = readings.samples.back().time.date().addDays(days);
        return HealthCrossing{
            .date = date, .earliest = date.addDays(-40), .latest = date.addDays(40), .cycles = {}};
    };
    struct Case {
        const char* name;
        double fittedHealth;
        int crossingDays; // after the last reading, for every level
        double fitToDays; // where the drawn line ends, after the last reading
        double fitToHealth;
        bool fiftyDrawn;
    };
    const Case cases[] = {
        // Above 80 the line runs to 70; a crossing far off is cut at the history's span and a year.
        {"near", 85, 300, 300, 70, false},
        {"far", 85, 5000, 200 + 365, -1, false},
        // Below 70 it runs to 50, where the grade turns, and the chart draws that level.
        {"below 70", 65, 300, 300, 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFit fit;
        fit.fittedHealth = c.fittedHealth;
        fit.percentPerMonth = -1;
        // All three levels get the same date, so only the health at the line's end tells which
        // level was chosen.
        fit.reach80 = crossingIn(c.crossingDays);
        fit.reach70 = crossingIn(c.crossingDays);
        fit.reach50 = crossingIn(c.crossingDays);
        const auto series =
            chartSeries(HistoryAnalysis{.history = readings, .fit = fit, .reason = std::nullopt},
                        vantrel::VantrelLocale::en);
        ASSERT_TRUE(series->fitTo.has_value());
        // A crossing is a date without a time of day while readings carry one, hence the tolerance
        // of a day.
        EXPECT_NEAR(series->fitTo->time, last + c.fitToDays * day, day);
        // A line cut short ends between levels, so -1 leaves its health unchecked.
        if (c.fitToHealth >= 0) {
            EXPECT_EQ(series->fitTo->health, c.fitToHealth);
        }
        // The future part of the axis may be as long as the readings' span plus a year, with a day
        // to spare. In the "far" case this cuts 5,000 days to about 565.
        EXPECT_LE(series->timeMax - last, (last - first) + 366 * day);
        const bool fifty = std::any_of(series->healthTicks.begin(), series->healthTicks.end(),
                                       [](const ChartTick& t) { return t.at == 50; });
        EXPECT_EQ(fifty, c.fiftyDrawn);
    }
}

} // namespace
