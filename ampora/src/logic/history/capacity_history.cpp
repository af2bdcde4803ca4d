#include "logic/history/capacity_history.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ampora {
namespace {

constexpr std::size_t kMinDistinctCycleCounts = 3;
constexpr double kSecondsPerDay = 86400.0;
// About a 95 % band around the fitted slope.
constexpr double kBandWidth = 2.0;
// Beyond this a projection says nothing a reader can use.
constexpr double kHorizonDays = 30 * 365.25;
// Larger counts are no battery's: such counts give no rate, and a crossing beyond one names no cycle.
constexpr auto kMaxCycles = static_cast<double>(kMostRealCycles);
// Counts are read as doubles up to here; what lies beyond only overflows.
constexpr double kLargestCount = 1e15;
// Cycles a battery can go through in a day, and more: counts that rise faster were misread.
constexpr double kMaxCyclesPerDay = 24;
// How far after the history's own moment a reading may be dated, for clocks and time zones that differ.
constexpr qint64 kFutureSlackSecs = 86'400;

struct Line {
    double intercept = 0;
    double slope = 0;
    double slopeError = 0; // standard error of the slope
    double residualError = 0;
    double meanX = 0;
    double meanY = 0;
    double sxx = 0;
    double n = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

// Ordinary least squares; none when the x values do not vary.
[[nodiscard]] std::optional<Line> fitLine(const std::vector<Point>& points)
{
    const auto n = static_cast<double>(points.size());
    if (points.size() < 2) {
        return std::nullopt;
    }
    double sumX = 0;
    double sumY = 0;
    for (const Point& p : points) {
        sumX += p.x;
        sumY += p.y;
    }
    Line line;
    line.n = n;
    line.meanX = sumX / n;
    line.meanY = sumY / n;
    double sxx = 0;
    double sxy = 0;
    for (const Point& p : points) {
        sxx += (p.x - line.meanX) * (p.x - line.meanX);
        sxy += (p.x - line.meanX) * (p.y - line.meanY);
    }
    if (!(sxx > 0) || !std::isfinite(sxx)) {
        return std::nullopt;
    }
    line.sxx = sxx;
    line.slope = sxy / sxx;
    line.intercept = line.meanY - line.slope * line.meanX;
    if (points.size() > 2) {
        double residuals = 0;
        for (const Point& p : points) {
            const double r = p.y - (line.intercept + line.slope * p.x);
            residuals += r * r;
        }
        line.residualError = std::sqrt(residuals / (n - 2));
        line.slopeError = line.residualError / std::sqrt(sxx);
    }
    if (!std::isfinite(line.slope) || !std::isfinite(line.slopeError) || !std::isfinite(line.residualError)) {
        return std::nullopt;
    }
    return line;
}

// Where a falling line reaches `level`, with the range where the band around it does: the band of the
// fitted line itself (its level and its slope uncertain), so that a long history narrows it. The fit is
// required to fall by more than the band's slope, so both ends exist.
struct Crossing {
    double at = 0;
    double soonest = 0;
    double latest = 0;
};

[[nodiscard]] Crossing crossingOf(const Line& line, double level)
{
    const double d = line.meanY - level;
    const double b = line.slope;
    const double k2 = kBandWidth * kBandWidth * line.residualError * line.residualError;
    // (d + b·u)² = k²·(1/n + u²/Sxx), u = x − x̄
    const double a = b * b - k2 / line.sxx;
    const double half = std::sqrt(std::max(0.0, d * d * b * b - a * (d * d - k2 / line.n)));
    const double u1 = (-d * b - half) / a;
    const double u2 = (-d * b + half) / a;
    return Crossing{.at = line.meanX - d / b,
                    .soonest = line.meanX + std::min(u1, u2),
                    .latest = line.meanX + std::max(u1, u2)};
}

[[nodiscard]] QDate dayAt(const QDateTime& origin, double days)
{
    return origin.addSecs(static_cast<qint64>(std::llround(days * kSecondsPerDay))).date();
}

struct Series {
    QDateTime origin;            // the first sample's time, x = 0
    std::vector<Point> health;   // x: days, y: health %
    std::vector<Point> byCycles; // x: cycles, y: health %
    std::vector<Point> cycles;   // x: days, y: cycles
    std::set<std::int64_t> distinctCycles;
};

[[nodiscard]] Series seriesOf(const BatteryHistory& history)
{
    const std::vector<const CapacitySample*> usable = usableSamples(history);
    Series series;
    if (usable.empty()) {
        return series;
    }
    series.origin = usable.front()->time.toUTC();
    for (const CapacitySample* s : usable) {
        const double days = static_cast<double>(series.origin.secsTo(s->time)) / kSecondsPerDay;
        const double health = *s->healthPercent();
        series.health.push_back({days, health});
        if (s->cycleCount && *s->cycleCount >= 0 && static_cast<double>(*s->cycleCount) <= kLargestCount) {
            const auto count = static_cast<double>(*s->cycleCount);
            series.byCycles.push_back({count, health});
            series.cycles.push_back({days, count});
            if (series.distinctCycles.size() < kMinDistinctCycleCounts) {
                series.distinctCycles.insert(*s->cycleCount);
            }
        }
    }
    return series;
}

[[nodiscard]] std::optional<HealthCrossing> crossing(const Series& series, const Line& health,
                                                     const std::optional<Line>& cycles, double level)
{
    const double lastX = series.health.back().x;
    if (health.intercept + health.slope * lastX <= level) {
        return std::nullopt; // already there
    }
    const Crossing c = crossingOf(health, level);
    const double at = c.at;
    if (!(at - lastX <= kHorizonDays)) {
        return std::nullopt;
    }
    const double soonest = std::clamp(c.soonest, lastX, at);
    const double latest = std::clamp(c.latest, at, lastX + kHorizonDays);
    HealthCrossing result{.date = dayAt(series.origin, at),
                          .earliest = dayAt(series.origin, soonest),
                          .latest = dayAt(series.origin, latest),
                          .cycles = std::nullopt};
    if (cycles && cycles->slope > 0) {
        const double last = series.cycles.back().y;
        const double count = std::max(last, cycles->intercept + cycles->slope * at);
        if (count <= kMaxCycles) {
            result.cycles = std::llround(count);
        }
    }
    return result;
}

} // namespace

std::optional<double> CapacitySample::healthPercent() const
{
    BatteryInfo reading;
    reading.designCapacity = designCapacity;
    reading.fullChargeCapacity = fullChargeCapacity;
    reading.capacityUnit = capacityUnit;
    return reading.healthPercent();
}

HistoryAnalysis analyseHistory(BatteryHistory history)
{
    HistoryAnalysis analysis{.history = std::move(history), .fit = std::nullopt, .reason = std::nullopt};
    const Series series = seriesOf(analysis.history);
    const auto readings = static_cast<int>(std::min<std::size_t>(series.health.size(), kMinHistorySamples));
    const double spanDays = series.health.empty() ? 0.0 : series.health.back().x - series.health.front().x;
    const HistoryShortfall shortfall{.readings = kMinHistorySamples - readings,
                                     .days =
                                         static_cast<int>(std::ceil(std::max(0.0, kMinSpanDays - spanDays)))};
    if (shortfall.readings > 0 || shortfall.days > 0) {
        analysis.reason = shortfall.readings > 0 ? NoFitReason::tooFewSamples : NoFitReason::tooShortSpan;
        analysis.shortfall = shortfall;
        return analysis;
    }
    const std::optional<Line> health = fitLine(series.health);
    // Rising, flat, or falling by less than the noise allows to tell: a recalibrated battery that gained
    // capacity is never projected upward.
    if (!health || health->slope + kBandWidth * health->slopeError >= 0) {
        analysis.reason = NoFitReason::notFalling;
        return analysis;
    }
    HistoryFit fit;
    fit.percentPerMonth = health->slope * kDaysPerMonth;
    fit.fittedHealth = health->intercept + health->slope * series.health.back().x;
    // A count that goes back (a replaced gauge, a reset) or leaps says nothing about wear per cycle: it
    // would give a rate of the wrong sign or of nothing, so it gives neither a rate nor cycles at the
    // crossings, and the fit says why.
    const auto& counts = series.cycles;
    const bool countsOnlyGrow =
        std::is_sorted(counts.begin(), counts.end(),
                       [](const Point& later, const Point& earlier) { return later.y < earlier.y; });
    const bool countsKeepPace =
        std::adjacent_find(counts.begin(), counts.end(),
                           [](const Point& a, const Point& b) {
                               return b.y - a.y > kMaxCyclesPerDay * (std::max(0.0, b.x - a.x) + 1);
                           }) == counts.end() &&
        std::none_of(counts.begin(), counts.end(), [](const Point& p) { return p.y > kMaxCycles; });
    const double cycleSpan = counts.empty() ? 0.0 : counts.back().y - counts.front().y;
    std::optional<Line> cycles;
    if (counts.size() >= 2 && !countsOnlyGrow) {
        fit.cycleRateGap = CycleRateGap::countsGoBack;
    } else if (counts.size() >= 2 && !countsKeepPace) {
        fit.cycleRateGap = CycleRateGap::countsUnreal;
    } else if (counts.size() >= 2 && cycleSpan < static_cast<double>(kMinCycleSpan)) {
        fit.cycleRateGap = CycleRateGap::tooFewCycles;
        fit.cyclesToGo = kMinCycleSpan - std::llround(cycleSpan);
    } else if (series.distinctCycles.size() >= kMinDistinctCycleCounts) {
        cycles = fitLine(series.cycles);
        const std::optional<Line> byCycles = fitLine(series.byCycles);
        if (cycles && cycles->slope > 0 && byCycles) {
            fit.percentPer100Cycles = byCycles->slope * 100.0;
        }
    }
    fit.reach80 = crossing(series, *health, cycles, 80.0);
    fit.reach70 = crossing(series, *health, cycles, 70.0);
    fit.reach50 = crossing(series, *health, cycles, 50.0);
    analysis.fit = fit;
    return analysis;
}

std::vector<const CapacitySample*> usableSamples(const BatteryHistory& history)
{
    std::vector<const CapacitySample*> usable;
    usable.reserve(history.samples.size());
    for (const CapacitySample& s : history.samples) {
        if (s.time.isValid() && s.healthPercent() &&
            !(history.asOf.isValid() && history.asOf.secsTo(s.time) > kFutureSlackSecs)) {
            usable.push_back(&s);
        }
    }
    std::stable_sort(usable.begin(), usable.end(),
                     [](const CapacitySample* l, const CapacitySample* r) { return l->time < r->time; });
    return usable;
}

int futureReadings(const BatteryHistory& history)
{
    if (!history.asOf.isValid()) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(history.samples.begin(), history.samples.end(), [&](const CapacitySample& s) {
            return s.time.isValid() && history.asOf.secsTo(s.time) > kFutureSlackSecs;
        }));
}

const char* cycleRateGapName(CycleRateGap gap)
{
    switch (gap) {
    case CycleRateGap::tooFewCycles:
        return "tooFewCycles";
    case CycleRateGap::countsGoBack:
        return "countsGoBack";
    case CycleRateGap::countsUnreal:
        break;
    }
    return "countsUnreal";
}

const char* noFitReasonName(NoFitReason reason)
{
    switch (reason) {
    case NoFitReason::tooFewSamples:
        return "tooFewSamples";
    case NoFitReason::tooShortSpan:
        return "tooShortSpan";
    case NoFitReason::notFalling:
        break;
    }
    return "notFalling";
}

} // namespace ampora
