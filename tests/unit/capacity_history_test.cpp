#include "logic/history/capacity_history.h"

#include <gtest/gtest.h>
#include <random>

using namespace ampora;

namespace {

const QDateTime kStart(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);
constexpr double kDaysPerMonth = 30.44;

// A generated series: health starts at `startHealth` and moves by `perMonth` percentage points each month,
// with seeded normal noise; cycles, when counted, grow by `cyclesPerDay`.
struct Series {
    double startHealth;
    double perMonth;
    std::vector<double> days; // when samples were taken, days after kStart
    double noise = 0;
    unsigned seed = 1;
    std::optional<double> cyclesPerDay = std::nullopt;
};

[[nodiscard]] std::vector<double> everyDay(double from, double to, double step = 1)
{
    std::vector<double> days;
    for (double d = from; d <= to; d += step) {
        days.push_back(d);
    }
    return days;
}

[[nodiscard]] BatteryHistory generate(const Series& s)
{
    std::mt19937 random(s.seed);
    std::normal_distribution<double> noise(0.0, s.noise > 0 ? s.noise : 1.0);
    BatteryHistory history;
    history.battery = QStringLiteral("SN1 Model 50000");
    for (const double day : s.days) {
        const double health =
            s.startHealth + s.perMonth * day / kDaysPerMonth + (s.noise > 0 ? noise(random) : 0);
        CapacitySample sample;
        sample.time = kStart.addSecs(static_cast<qint64>(day * 86400));
        sample.designCapacity = 50000;
        sample.fullChargeCapacity = std::llround(50000 * health / 100);
        if (s.cyclesPerDay) {
            sample.cycleCount = std::llround(day * *s.cyclesPerDay);
        }
        history.samples.push_back(sample);
    }
    return history;
}

// The day, after kStart, where a noiseless series reaches `level`.
[[nodiscard]] QDate exactCrossing(const Series& s, double level)
{
    const double days = (level - s.startHealth) / s.perMonth * kDaysPerMonth;
    return kStart.addSecs(static_cast<qint64>(days * 86400)).date();
}

TEST(AnalyseHistory, FindsTheKnownSlopeAndWhenItReachesEachLevel)
{
    struct Case {
        const char* name;
        Series series;
        double rateTolerance; // percentage points per month
        int dateToleranceDays;
    };
    const Case cases[] = {
        {"daily, no noise", {100, -0.5, everyDay(0, 180)}, 0.01, 2},
        {"weekly with noise", {100, -1.0, everyDay(0, 400, 7), 0.3, 7}, 0.05, 45},
        {"daily with noise", {97, -0.8, everyDay(0, 400), 0.5, 3}, 0.05, 45},
        // A few weeks, then nothing for a year, then a few weeks again: the gap carries the slope.
        {"gap of a year",
         {100, -0.6,
          [] {
              auto d = everyDay(0, 40);
              const auto later = everyDay(420, 460);
              d.insert(d.end(), later.begin(), later.end());
              return d;
          }(),
          0.2, 11},
         0.05,
         60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryAnalysis a = analyseHistory(generate(c.series));
        ASSERT_FALSE(a.reason.has_value());
        ASSERT_TRUE(a.fit.has_value());
        EXPECT_NEAR(a.fit->percentPerMonth, c.series.perMonth, c.rateTolerance);
        EXPECT_FALSE(a.fit->percentPer100Cycles.has_value());
        for (const auto& [level, reach] :
             {std::pair{80.0, a.fit->reach80}, std::pair{70.0, a.fit->reach70}}) {
            SCOPED_TRACE(level);
            ASSERT_TRUE(reach.has_value());
            const QDate expected = exactCrossing(c.series, level);
            EXPECT_LE(std::abs(reach->date.daysTo(expected)), c.dateToleranceDays)
                << reach->date.toString(Qt::ISODate).toStdString();
            EXPECT_LE(reach->earliest, reach->date);
            EXPECT_GE(reach->latest, reach->date);
            // The true day lies in the band, give or take the day a sample's time of day may shift it by.
            EXPECT_LE(reach->earliest, expected.addDays(1));
            EXPECT_GE(reach->latest, expected.addDays(-1));
            EXPECT_FALSE(reach->cycles.has_value());
        }
        // The band widens with noise and stays closed without it.
        const auto band = a.fit->reach80->earliest.daysTo(a.fit->reach80->latest);
        if (c.series.noise == 0) {
            EXPECT_LE(band, 2);
        } else {
            EXPECT_GT(band, 2);
        }
    }
}

TEST(AnalyseHistory, GivesAReasonInsteadOfAProjectionWithWhatAShortHistoryStillNeeds)
{
    struct Case {
        const char* name;
        Series series;
        NoFitReason reason;
        std::optional<HistoryShortfall> shortfall;
    };
    const Case cases[] = {
        {"four samples over a year", {100, -0.5, {0, 100, 200, 365}}, NoFitReason::tooFewSamples, {{1, 0}}},
        {"none", {100, -0.5, {}}, NoFitReason::tooFewSamples, {{5, 90}}},
        {"three readings over a week", {100, -0.5, {0, 3, 7}}, NoFitReason::tooFewSamples, {{2, 83}}},
        {"three weeks of daily samples", {100, -5, everyDay(0, 21)}, NoFitReason::tooShortSpan, {{0, 69}}},
        // Two months of readings that fall fast enough to fit: still too short to carry an outlook.
        {"two falling months", {99.8, -0.4, everyDay(0, 60, 12)}, NoFitReason::tooShortSpan, {{0, 30}}},
        {"flat", {92, 0, everyDay(0, 200)}, NoFitReason::notFalling, std::nullopt},
        {"flat with noise", {92, 0, everyDay(0, 200), 0.5, 5}, NoFitReason::notFalling, std::nullopt},
        {"rising", {85, 0.4, everyDay(0, 200, 5)}, NoFitReason::notFalling, std::nullopt},
        // A fall far smaller than the noise cannot be told from none.
        {"falling within the noise",
         {90, -0.01, everyDay(0, 120, 6), 2, 2},
         NoFitReason::notFalling,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryAnalysis a = analyseHistory(generate(c.series));
        EXPECT_EQ(a.reason, c.reason);
        EXPECT_EQ(a.shortfall, c.shortfall);
        EXPECT_FALSE(a.fit.has_value());
        EXPECT_EQ(a.history, generate(c.series)); // handed back whole
    }
}

TEST(AnalyseHistory, GivesWearPerHundredCyclesOnlyOverCountsThatSpanEnoughCycles)
{
    struct Case {
        const char* name;
        double cyclesPerDay;
        bool rate;
        std::optional<std::int64_t> cyclesToGo;
    };
    const Case cases[] = {
        // 120 days: five cycles over them (as 28 → 33 was) give no rate, and say how many more are needed.
        {"five cycles", 5.0 / 120, false, 45},
        {"forty-nine cycles", 49.0 / 120, false, 1},
        {"fifty cycles", 50.0 / 120, true, std::nullopt},
        {"a cycle a day", 1.0, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryAnalysis a =
            analyseHistory(generate({100, -0.6, everyDay(0, 120, 4), 0, 1, c.cyclesPerDay}));
        ASSERT_TRUE(a.fit.has_value());
        EXPECT_EQ(a.fit->percentPer100Cycles.has_value(), c.rate);
        EXPECT_EQ(a.fit->cyclesToGo, c.cyclesToGo);
        ASSERT_TRUE(a.fit->reach80.has_value());
        EXPECT_EQ(a.fit->reach80->cycles.has_value(), c.rate);
    }
}

TEST(AnalyseHistory, ARecalibratedBatteryThatGainedCapacityIsNotProjectedUpward)
{
    // Falls for three months, then a recalibration reads it five points higher and it stays there.
    BatteryHistory history = generate({92, -1.5, everyDay(0, 90, 3)});
    const BatteryHistory after = generate({97, 0, everyDay(93, 240, 3)});
    history.samples.insert(history.samples.end(), after.samples.begin(), after.samples.end());
    const HistoryAnalysis a = analyseHistory(history);
    EXPECT_EQ(a.reason, NoFitReason::notFalling);
    EXPECT_FALSE(a.fit.has_value());
}

TEST(AnalyseHistory, ALevelAlreadyPassedHasNoCrossingAndOneTooFarAwayNone)
{
    // 85 % falling 1 point a month: 80 % was passed months ago, 70 % lies ahead.
    const Series passing{85, -1, everyDay(0, 300, 2)};
    const HistoryAnalysis a = analyseHistory(generate(passing));
    ASSERT_TRUE(a.fit.has_value());
    EXPECT_FALSE(a.fit->reach80.has_value());
    ASSERT_TRUE(a.fit->reach70.has_value());
    EXPECT_LE(std::abs(a.fit->reach70->date.daysTo(exactCrossing(passing, 70))), 2);
    // And where the grade turns to "replace".
    ASSERT_TRUE(a.fit->reach50.has_value());
    EXPECT_LE(std::abs(a.fit->reach50->date.daysTo(exactCrossing(passing, 50))), 2);

    // Falling, but 80 % would come in about 160 years: beyond what a projection can say.
    const Series slow{99.5, -0.01, everyDay(0, 700)};
    const HistoryAnalysis far = analyseHistory(generate(slow));
    ASSERT_TRUE(far.fit.has_value());
    EXPECT_LT(far.fit->percentPerMonth, 0);
    EXPECT_FALSE(far.fit->reach80.has_value());
    EXPECT_FALSE(far.fit->reach70.has_value());
}

TEST(AnalyseHistory, BandsNeverReachBeforeTheLastSampleNorBeyondThirtyYears)
{
    struct Case {
        const char* name;
        Series series;
        bool latestCapped; // the shallow side of 70 % lies beyond thirty years
    };
    const Case cases[] = {
        // Just above 80 % at the last sample: the steep side of the band crosses before it.
        {"near 80 %", {82, -0.5, everyDay(0, 120, 2), 1, 9}, false},
        // Slow and noisy: the shallow side of the band reaches 70 % only after decades.
        {"slow", {83, -0.05, everyDay(0, 700), 2, 9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatteryHistory history = generate(c.series);
        const HistoryAnalysis a = analyseHistory(history);
        ASSERT_TRUE(a.fit.has_value());
        ASSERT_TRUE(a.fit->reach70.has_value());
        const QDate last = history.samples.back().time.date();
        for (const auto& reach : {a.fit->reach80, a.fit->reach70}) {
            if (!reach) {
                continue;
            }
            EXPECT_GE(reach->earliest, last);
            EXPECT_LE(reach->latest, last.addYears(30).addDays(1));
            EXPECT_LE(reach->earliest, reach->date);
            EXPECT_GE(reach->latest, reach->date);
        }
        EXPECT_EQ(a.fit->reach70->latest >= last.addYears(30).addDays(-1), c.latestCapped)
            << a.fit->reach70->latest.toString(Qt::ISODate).toStdString();
    }
}

TEST(AnalyseHistory, FitsCyclesWhereCountedAndSaysWhereEachLevelFalls)
{
    // Half a cycle a day and 0.6 points a month: 100 cycles take 200 days, so 3.94 points per 100 cycles.
    const Series s{100, -0.6, everyDay(0, 365, 5), 0, 1, 0.5};
    const HistoryAnalysis a = analyseHistory(generate(s));
    ASSERT_TRUE(a.fit.has_value());
    ASSERT_TRUE(a.fit->percentPer100Cycles.has_value());
    EXPECT_NEAR(*a.fit->percentPer100Cycles, -0.6 * 200 / kDaysPerMonth, 0.02);
    ASSERT_TRUE(a.fit->reach80.has_value());
    ASSERT_TRUE(a.fit->reach80->cycles.has_value());
    const double days80 = 20 / 0.6 * kDaysPerMonth;
    EXPECT_NEAR(static_cast<double>(*a.fit->reach80->cycles), days80 * 0.5, 2);

    // A count that never moves, or too few counted samples, fits nothing against cycles.
    for (const auto& counts : {std::vector<std::optional<std::int64_t>>(20, 300),
                               std::vector<std::optional<std::int64_t>>{10, 20, std::nullopt}}) {
        BatteryHistory history = generate({100, -0.6, everyDay(0, 190, 10)});
        for (std::size_t i = 0; i < history.samples.size(); ++i) {
            history.samples[i].cycleCount = i < counts.size() ? counts[i] : std::nullopt;
        }
        const HistoryAnalysis b = analyseHistory(history);
        ASSERT_TRUE(b.fit.has_value());
        EXPECT_FALSE(b.fit->percentPer100Cycles.has_value());
        ASSERT_TRUE(b.fit->reach80.has_value());
        EXPECT_FALSE(b.fit->reach80->cycles.has_value());
    }
}

TEST(AnalyseHistory, SkipsUnusableSamplesAndTakesThemInTimeOrder)
{
    const Series s{100, -0.5, everyDay(0, 180, 6)};
    const HistoryAnalysis clean = analyseHistory(generate(s));
    ASSERT_TRUE(clean.fit.has_value());

    BatteryHistory messy = generate(s);
    std::reverse(messy.samples.begin(), messy.samples.end());
    CapacitySample noTime = messy.samples.front();
    noTime.time = QDateTime();
    noTime.fullChargeCapacity = 1;
    CapacitySample noDesign = messy.samples.front();
    noDesign.designCapacity = 0;
    noDesign.fullChargeCapacity = 1;
    messy.samples.push_back(noTime);
    messy.samples.insert(messy.samples.begin() + 3, noDesign);
    const HistoryAnalysis a = analyseHistory(messy);
    ASSERT_TRUE(a.fit.has_value());
    EXPECT_EQ(*a.fit, *clean.fit);
}

TEST(AnalyseHistory, CountsThatGoBackGiveNoRatePerCyclesNorCyclesAtTheCrossings)
{
    for (const double resetDay : {180.0, 300.0}) {
        SCOPED_TRACE(resetDay);
        // The gauge is replaced on resetDay and counts from 0 again.
        BatteryHistory history = generate({100, -0.6, everyDay(0, 365, 5), 0, 1, 0.5});
        for (std::size_t i = 0; i < history.samples.size(); ++i) {
            const double day = static_cast<double>(i) * 5;
            history.samples[i].cycleCount = std::llround(day < resetDay ? day * 0.5 : (day - resetDay) * 0.5);
        }
        const HistoryAnalysis a = analyseHistory(history);
        ASSERT_TRUE(a.fit.has_value());
        EXPECT_FALSE(a.fit->percentPer100Cycles.has_value()) << *a.fit->percentPer100Cycles;
        EXPECT_EQ(a.fit->cycleRateGap, CycleRateGap::countsGoBack);
        ASSERT_TRUE(a.fit->reach80.has_value());
        EXPECT_FALSE(a.fit->reach80->cycles.has_value());
    }
}

TEST(AnalyseHistory, CountsNoBatteryCanHaveGiveNoRatePerCyclesAndSaySo)
{
    struct Case {
        const char* name;
        std::vector<std::int64_t> counts; // spread evenly over the readings, the last one held
        std::optional<CycleRateGap> gap;
        std::optional<std::int64_t> cyclesToGo;
    };
    const Case cases[] = {
        // A count that leaps by a million in days: a misread, not a million charges.
        {"a leap", {0, 1, 2, 999'990}, CycleRateGap::countsUnreal, std::nullopt},
        {"beyond any battery",
         {200'000, 200'050, 200'100, 200'150},
         CycleRateGap::countsUnreal,
         std::nullopt},
        {"two cycles in repeats", {0, 0, 1, 1, 2, 2}, CycleRateGap::tooFewCycles, 48},
        {"steady", {100, 130, 160, 190}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatteryHistory history = generate({100, -0.6, everyDay(0, 200, 10)});
        for (std::size_t i = 0; i < history.samples.size(); ++i) {
            history.samples[i].cycleCount =
                c.counts[std::min(i * c.counts.size() / history.samples.size(), c.counts.size() - 1)];
        }
        const HistoryAnalysis a = analyseHistory(history);
        ASSERT_TRUE(a.fit.has_value());
        EXPECT_EQ(a.fit->cycleRateGap, c.gap);
        EXPECT_EQ(a.fit->cyclesToGo, c.cyclesToGo);
        EXPECT_EQ(a.fit->percentPer100Cycles.has_value(), !c.gap.has_value());
        ASSERT_TRUE(a.fit->reach80.has_value());
        EXPECT_EQ(a.fit->reach80->cycles.has_value(), !c.gap.has_value());
    }
}

TEST(AnalyseHistory, AReadingDatedAfterTheHistoryWasReadIsLeftOutAndCounted)
{
    // Forty readings of one year, and one from a clock set to 2090 that would end the trend there.
    const Series s{95, -0.4, everyDay(0, 390, 10)};
    BatteryHistory history = generate(s);
    const QDateTime readAt = history.samples.back().time.addSecs(3600);
    history.asOf = readAt;
    BatteryHistory withFuture = history;
    CapacitySample far = history.samples.back();
    far.time = QDateTime(QDate(2090, 1, 1), QTime(0, 0), Qt::UTC);
    far.fullChargeCapacity = 49'000;
    withFuture.samples.insert(withFuture.samples.begin() + 3, far);
    // Within a day of it is no clock's error: another time zone, say.
    CapacitySample nextDay = history.samples.back();
    nextDay.time = readAt.addSecs(20 * 3600);
    withFuture.samples.push_back(nextDay);

    EXPECT_EQ(futureReadings(withFuture), 1);
    const std::vector<const CapacitySample*> usable = usableSamples(withFuture);
    EXPECT_EQ(usable.size(), history.samples.size() + 1);
    EXPECT_EQ(usable.back()->time, nextDay.time);
    const HistoryAnalysis a = analyseHistory(withFuture);
    ASSERT_TRUE(a.fit.has_value());
    EXPECT_NEAR(a.fit->percentPerMonth, -0.4, 0.02);
    ASSERT_TRUE(a.fit->reach80.has_value());

    // A history whose moment is unknown keeps every reading.
    withFuture.asOf = {};
    EXPECT_EQ(futureReadings(withFuture), 0);
    EXPECT_EQ(usableSamples(withFuture).size(), history.samples.size() + 2);
}

} // namespace
