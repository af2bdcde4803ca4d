// How a card's chart draws a long history at the cost of its width, and its axes' words.
#include "history_fixture.h"
#include "logic/history/capacity_history.h"
#include "test_support.h"
#include "ui/history_chart/chart_series.h"
#include "ui/history_chart/history_chart_item.h"

using namespace ampora;

namespace {

const QDateTime kNow = testing_support::kHistoryNow;

[[nodiscard]] BatteryHistory history(std::optional<QString> key, int days, int endsDaysAgo = 1)
{
    return testing_support::dailyHistory(std::move(key), days, endsDaysAgo);
}

TEST(HistoryChart, ALongHistoryIsDrawnAtTheCostOfItsWidthKeepingEveryExtreme)
{
    std::vector<ChartPoint> points;
    for (int i = 0; i < 100'000; ++i) {
        points.push_back({double(i), 90.0 - i * 0.0001 + ((i % 97) == 0 ? -5.0 : 0.0)});
    }
    points[54'321].health = 99.5; // a spike the line must still show
    const std::vector<ChartPoint> shown = decimated(points, 0, 100'000, 600);
    EXPECT_LE(shown.size(), 4u * 600);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(),
                               [](const ChartPoint& a, const ChartPoint& b) { return a.time < b.time; }));
    const auto has = [&](double time) {
        return std::any_of(shown.begin(), shown.end(), [&](const ChartPoint& p) { return p.time == time; });
    };
    EXPECT_TRUE(has(0) && has(99'999) && has(54'321));
    const auto lowest =
        std::min_element(shown.begin(), shown.end(),
                         [](const ChartPoint& a, const ChartPoint& b) { return a.health < b.health; });
    EXPECT_DOUBLE_EQ(
        lowest->health,
        std::min_element(points.begin(), points.end(), [](const ChartPoint& a, const ChartPoint& b) {
            return a.health < b.health;
        })->health);
    // Few points are drawn as they are.
    const std::vector<ChartPoint> few(points.begin(), points.begin() + 100);
    EXPECT_EQ(decimated(few, 0, 100, 600).size(), 100u);
}

TEST(HistoryChart, TheAxesSpeakTheLanguage)
{
    struct Case {
        vantrel::VantrelLocale locale;
        int days;
        QStringList firstTicks;
    };
    const Case cases[] = {
        {vantrel::VantrelLocale::en, 4 * 365, {QStringLiteral("2024"), QStringLiteral("2025")}},
        {vantrel::VantrelLocale::ru, 200, {QStringLiteral("июль 2026"), QStringLiteral("окт.")}},
        {vantrel::VantrelLocale::ja, 200, {QStringLiteral("7月 2026"), QStringLiteral("10月")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        HistoryAnalysis analysis{.history = history(QStringLiteral("k"), c.days),
                                 .fit = std::nullopt,
                                 .reason = NoFitReason::notFalling};
        const auto series = chartSeries(analysis, c.locale);
        ASSERT_GE(series->timeTicks.size(), 2u);
        EXPECT_EQ(series->timeTicks[0].label, c.firstTicks[0]);
        EXPECT_EQ(series->timeTicks[1].label, c.firstTicks[1]);
        EXPECT_EQ(series->healthTicks.front().label, c.locale == vantrel::VantrelLocale::ru
                                                         ? QStringLiteral("100\u00a0%")
                                                         : QStringLiteral("100%"));
    }
}

} // namespace
