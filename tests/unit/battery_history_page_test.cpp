/*
 * Feeds made-up capacity logs to the battery report page and its SVG chart and checks the rate,
 * outlook, headings, translations, escaping and size that come out. dailyHistory makes the
 * readings, pageWith puts them into page data that has no battery of its own, and the HistoryPage
 * tests look for fragments in the returned HTML. HistoryChart calls historyChart directly, because
 * it inspects coordinates and length rather than wording. The expected dates, rates and cycle
 * counts follow from dailyHistory's arithmetic, so a change to its start, slope or cycle rule
 * changes the strings too.
 */
#include "page/battery_page_texts.h"
#include "page/battery_report_page.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

using namespace ampora;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Fixed and in UTC, so the dates and months expected below do not depend on the machine's clock or
// time zone.
const QDateTime kStart(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);

// One reading a day and one cycle every two days. The design is 50000 mWh, so 500 mWh is one
// percent: health starts at 97% and moves by perMonth points every 30.44 days. At -0.5, day 199
// gives about 93.7%.
[[nodiscard]] BatteryHistory dailyHistory(std::optional<QString> key, int days, double perMonth = -0.5)
{
    BatteryHistory history;
    history.battery = std::move(key);
    for (int day = 0; day < days; ++day) {
        history.samples.push_back(CapacitySample{kStart.addDays(day), 50000,
                                                 std::llround(500 * (97 + perMonth * day / 30.44)), day / 2,
                                                 CapacityUnit::mWh});
    }
    return history;
}

// An absent history and an empty one are different inputs: nullopt leaves the section out, an
// empty list shows how to start recording.
[[nodiscard]] std::string pageWith(std::optional<std::vector<BatteryHistory>> history,
                                   vantrel::VantrelLocale locale = vantrel::VantrelLocale::en)
{
    BatteryPageData data;
    data.history = std::move(history);
    return buildBatteryReportPage(data, batteryPageTextsFor(locale)).toStdString();
}

TEST(HistoryPage, ChartsEachBatteryWithItsRateAndOutlook)
{
    const std::string page = pageWith(std::vector{dailyHistory(QStringLiteral("SN1 Model 50000"), 200)});
    EXPECT_THAT(page, HasSubstr("<h2 class=\"section\">Capacity history</h2>"));
    EXPECT_THAT(page, HasSubstr("<h3>SN1 Model 50000</h3>"));
    EXPECT_THAT(page, HasSubstr("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640.0 240.0\""));
    EXPECT_THAT(page, HasSubstr("<polyline class=\"design\""));
    EXPECT_THAT(page, HasSubstr("<polyline class=\"full\""));
    // 100 cycles take 200 days here, which is 6.57 months at 0.5 points each, so 3.29 points.
    EXPECT_THAT(page, HasSubstr("<th>Rate</th><td>Health −0.50% per month · −3.29% per 100 cycles</td>"));
    // From 97% to 80% is 17 points, or 34 months of 30.44 days: about 1035 days after the start,
    // which is 1 November 2026, at cycle 1035 / 2 = 517.
    EXPECT_THAT(page, HasSubstr("<span>80% around November 2026, near cycle 517</span>"));
    EXPECT_THAT(page, HasSubstr(">2024-01-01</text>"));
    EXPECT_THAT(page, Not(HasSubstr("<script")));
    // Colours come from the page's palette, so dark mode and print follow it.
    EXPECT_THAT(page, Not(HasSubstr("stroke=\"#")));
    EXPECT_THAT(page, HasSubstr(".chart .full { fill: none; stroke: var(--primary)"));

    const std::string de = pageWith(std::vector{dailyHistory(std::nullopt, 200)}, vantrel::VantrelLocale::de);
    // Without a key there is no battery name to use, so the heading falls back to a translated
    // phrase.
    EXPECT_THAT(de, HasSubstr("<h2 class=\"section\">Kapazitätsverlauf</h2>"));
    EXPECT_THAT(de, HasSubstr("<h3>Verlauf des Berichts</h3>"));
    EXPECT_THAT(de, HasSubstr("80\u00A0% etwa im November 2026, nach rund 517 Ladezyklen"));

    // Numbers, months and the axis's unit as Russian writes them.
    const std::string ru = pageWith(std::vector{dailyHistory(std::nullopt, 200)}, vantrel::VantrelLocale::ru);
    EXPECT_THAT(ru, HasSubstr("\u22120,50\u00A0% в месяц"));
    EXPECT_THAT(ru, HasSubstr("80\u00A0% — около ноября 2026 г."));
    EXPECT_THAT(ru, HasSubstr(">мВт·ч</text>"));
}

TEST(HistoryPage, SaysHowHistoryGrowsWhenTheLogIsEmptyAndLeavesItOutWhenNotGiven)
{
    const std::string empty = pageWith(std::vector<BatteryHistory>{});
    EXPECT_THAT(empty, HasSubstr("No history yet"));
    EXPECT_THAT(empty, HasSubstr("<p><code>systemctl --user enable --now ampora-record.timer</code>"));
    EXPECT_THAT(empty, Not(HasSubstr("<svg")));

    const std::string none = pageWith(std::nullopt);
    EXPECT_THAT(none, Not(HasSubstr("Capacity history")));

    const std::string tooFew = pageWith(std::vector{dailyHistory(QStringLiteral("k"), 3)});
    // Three daily readings span two days, so the missing 2 readings and 88 days add up to 5
    // readings over 90 days.
    EXPECT_THAT(tooFew, HasSubstr("<th>Outlook</th><td>Not enough history for an outlook yet: another 2 "
                                  "readings and 88 days needed.</td>"));
    EXPECT_THAT(tooFew, HasSubstr("<circle class=\"dot\""));
}

TEST(HistoryPage, EscapesTheKeyInTheHeadingAndTheChartsTitle)
{
    const QString key = QStringLiteral("<script>alert(1)</script>\"&'\x01");
    const std::string page = pageWith(std::vector{dailyHistory(key, 40)});
    EXPECT_THAT(page, Not(HasSubstr("<script>")));
    // The control character U+0001 comes out as U+FFFD, written here as its three UTF-8 bytes.
    EXPECT_THAT(page,
                HasSubstr("<h3>&lt;script&gt;alert(1)&lt;/script&gt;&quot;&amp;&#39;\xef\xbf\xbd</h3>"));
    EXPECT_THAT(page, HasSubstr("<title>Capacity history · &lt;script&gt;alert(1)&lt;/script&gt;"));
}

TEST(HistoryChart, StaysTheSameSizeWhateverTheNumberOfReadings)
{
    struct Case {
        const char* name;
        BatteryHistory history;
    };
    BatteryHistory hostile = dailyHistory(QStringLiteral("k"), 20);
    // Values a damaged log could hold: a capacity at the integer limit, a negative one, a zero
    // design that health would divide by, and an invalid time.
    hostile.samples[3].fullChargeCapacity = std::numeric_limits<std::int64_t>::max();
    hostile.samples[4].fullChargeCapacity = -5;
    hostile.samples[5].designCapacity = 0;
    hostile.samples[6].time = QDateTime();
    // All readings share one time, so the time axis has no width to divide by.
    BatteryHistory sameMoment = dailyHistory(QStringLiteral("k"), 5);
    for (CapacitySample& s : sameMoment.samples) {
        s.time = kStart;
    }
    // The slope of the longest log is tiny on purpose: 100000 days at -0.5 a month would take the
    // capacity far below zero, while -0.001 loses only about 3.3 points.
    const Case cases[] = {
        {"one reading", dailyHistory(QStringLiteral("k"), 1)},
        {"ten years daily", dailyHistory(QStringLiteral("k"), 3650)},
        {"a hundred thousand readings", dailyHistory(QStringLiteral("k"), 100000, -0.001)},
        {"hostile capacities", hostile},
        {"all at one moment", sameMoment},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString svg = historyChart(c.history, QStringLiteral("t"));
        // Stops here on an empty chart, which would pass the checks below without testing
        // anything.
        ASSERT_FALSE(svg.isEmpty());
        EXPECT_LT(svg.size(), 12 * 1024);
        EXPECT_FALSE(svg.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        EXPECT_FALSE(svg.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
        // Every point inside the drawing.
        const QRegularExpression number(QStringLiteral("(?:points=\"|[ ,]|c[xy]=\")(-?\\d+\\.\\d)"));
        // Starts at the first polyline, so the viewBox and other header numbers are not taken for
        // points.
        auto it = number.globalMatch(svg.mid(svg.indexOf(QStringLiteral("<polyline"))));
        while (it.hasNext()) {
            const double v = it.next().captured(1).toDouble();
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 640);
        }
    }
    EXPECT_TRUE(historyChart(BatteryHistory{}, QStringLiteral("t")).isEmpty());
}

} // namespace
