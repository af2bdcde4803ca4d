#include "ui/history_chart/chart_series.h"

#include "l10n/fill_placeholders.h"
#include "l10n/history_phrases.h"

#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace ampora {
namespace {

constexpr double kDayMs = 86'400'000.0;

[[nodiscard]] double msOf(const QDate& date)
{
    return double(date.startOfDay(QTimeZone::utc()).toMSecsSinceEpoch());
}

[[nodiscard]] QDate dateOf(double ms)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), QTimeZone::utc()).date();
}

enum class TickUnit { day, month, year };

struct TickStep {
    TickUnit unit;
    int count;
};

// Finest first. Steps divide their unit's next one, so that a step's ticks fall on the same days however
// the axis starts.
constexpr TickStep kTickSteps[] = {
    {TickUnit::day, 1},   {TickUnit::day, 2},   {TickUnit::day, 7},    {TickUnit::day, 14},
    {TickUnit::month, 1}, {TickUnit::month, 2}, {TickUnit::month, 3},  {TickUnit::month, 6},
    {TickUnit::year, 1},  {TickUnit::year, 2},  {TickUnit::year, 5},   {TickUnit::year, 10},
    {TickUnit::year, 20}, {TickUnit::year, 50}, {TickUnit::year, 100}, {TickUnit::year, 200},
};
// More labels than this crowd an axis however wide it is.
constexpr std::size_t kMaxTimeTicks = 7;
// Beyond this span months read better than dates.
constexpr double kLongestDaysAxis = 45;
// The least room between two labels, in pixels.
constexpr double kTickGap = 12;

[[nodiscard]] double daysOf(const TickStep& step)
{
    switch (step.unit) {
    case TickUnit::day:
        return step.count;
    case TickUnit::month:
        return step.count * kDaysPerMonth;
    case TickUnit::year:
        break;
    }
    return step.count * 365.25;
}

// The ticks of `step` from `from` to `to`: days as the language writes a short date, months standing alone
// with the year at the first and at January, years as numbers; before the first whole year, the axis' own
// year at its start.
[[nodiscard]] std::vector<ChartTick> ticksOf(const TickStep& step, double from, double to,
                                             const QLocale& locale, const NumberFormat& numbers)
{
    std::vector<ChartTick> ticks;
    const QDate first = dateOf(from);
    const QDate last = dateOf(to);
    switch (step.unit) {
    case TickUnit::day: {
        QDate day = first.addDays(1);
        // Aligned on the calendar, not on the first reading.
        day = day.addDays((step.count - day.toJulianDay() % step.count) % step.count);
        for (; day <= last; day = day.addDays(step.count)) {
            ticks.push_back({msOf(day), numbers.shortDate(day)});
        }
        break;
    }
    case TickUnit::month: {
        QDate month = QDate(first.year(), first.month(), 1).addMonths(1);
        for (; month <= last; month = month.addMonths(1)) {
            if ((month.month() - 1) % step.count != 0) {
                continue;
            }
            QString label = locale.standaloneMonthName(month.month(), QLocale::ShortFormat);
            if (ticks.empty() || month.month() == 1) {
                label += u' ' + QString::number(month.year()); // a year is never grouped
            }
            ticks.push_back({msOf(month), label});
        }
        break;
    }
    case TickUnit::year: {
        const int firstYear = first.year() + 1;
        const int aligned = firstYear + (step.count - firstYear % step.count) % step.count;
        if (first != QDate(first.year(), 1, 1)) {
            ticks.push_back({from, QString::number(first.year())});
        }
        for (int year = aligned; year <= last.year(); year += step.count) {
            ticks.push_back({msOf(QDate(year, 1, 1)), QString::number(year)});
        }
        break;
    }
    }
    return ticks;
}

struct Extent {
    double left = 0;
    double right = 0;
};

// Where each label lies as the view places it: centred on its tick, kept inside the plot's left edge and the
// item's right one; none when a tick lies outside the plot or two labels come too close.
[[nodiscard]] std::optional<std::vector<Extent>> extentsOf(const std::vector<ChartTick>& ticks,
                                                           const ChartSeries& series, const TickRoom& room)
{
    std::vector<Extent> extents;
    const double span = room.width - room.plotLeft - room.plotRight;
    for (const ChartTick& tick : ticks) {
        const double x =
            room.plotLeft + span * (tick.at - series.timeMin) / (series.timeMax - series.timeMin);
        const double w = room.widthOf(tick.label);
        if (x < room.plotLeft || x > room.width - room.plotRight || w > room.width - room.plotLeft) {
            return std::nullopt;
        }
        const double left = std::min(std::max(x - w / 2, room.plotLeft), room.width - w);
        if (!extents.empty() && left < extents.back().right + kTickGap) {
            return std::nullopt;
        }
        extents.push_back({left, left + w});
    }
    return extents;
}

} // namespace

std::shared_ptr<const ChartSeries> chartSeries(const HistoryAnalysis& analysis, vantrel::VantrelLocale locale)
{
    auto series = std::make_shared<ChartSeries>();
    series->strings = &appExtraStringsFor(locale);
    series->numbers = NumberFormat(locale);
    series->locale = locale;
    const std::vector<const CapacitySample*> usable = usableSamples(analysis.history);
    series->points.reserve(usable.size());
    series->readings.reserve(usable.size());
    double low = 100;
    for (const CapacitySample* s : usable) {
        const double health = *s->healthPercent();
        series->points.push_back({double(s->time.toMSecsSinceEpoch()), health});
        series->readings.push_back({s->fullChargeCapacity, s->cycleCount});
        series->unit = s->capacityUnit;
        low = std::min(low, health);
    }
    if (series->points.empty()) {
        return series;
    }
    const double start = series->points.front().time;
    const ChartPoint last = series->points.back();
    double end = last.time;
    if (analysis.fit) {
        const HistoryFit& fit = *analysis.fit;
        // The line runs on to the lowest level the outlook names and the fit crosses, or a year on.
        const HealthCrossing* reach = nullptr;
        double level = 0;
        for (const int l : HistoryPhrases::outlookLevels(fit)) {
            if (fit.reach(l)) {
                reach = &*fit.reach(l);
                level = l;
            }
        }
        series->fitFrom = ChartPoint{last.time, fit.fittedHealth};
        if (reach) {
            series->bandEarliest = ChartPoint{msOf(reach->earliest), level};
            series->bandLatest = ChartPoint{msOf(reach->latest), level};
        }
        // The readings keep a fair share of the width: the projection takes at most their own span and a
        // year, and what lies beyond is in the outlook's words.
        const double wanted =
            reach ? std::max({end, msOf(reach->date), msOf(reach->latest)}) : last.time + 365 * kDayMs;
        end = std::min(wanted, last.time + (last.time - start) + 365 * kDayMs);
        const double perMs = fit.percentPerMonth / (kDaysPerMonth * kDayMs);
        series->fitTo = reach && msOf(reach->date) <= end
                            ? ChartPoint{msOf(reach->date), level}
                            : ChartPoint{end, fit.fittedHealth + perMs * (end - last.time)};
        low = std::min(low, series->fitTo->health);
    }
    // A single day still spans a day, so that nothing divides by nothing.
    series->timeMin = start;
    series->timeMax = std::max(end, start + kDayMs);
    series->healthMax = 100;
    // Room under the lowest of the readings, the line and the 70 % level, on a step of five.
    series->healthMin = std::clamp(std::floor((std::min(low, 70.0) - 4) / 5) * 5, 0.0, 65.0);
    for (const int level : {100, 80, 70, 50}) {
        if (level > series->healthMin) {
            series->healthTicks.push_back({double(level), series->numbers.percent(level)});
        }
    }
    // The floor gets its label too when it is well below the levels, so the scale can be read there.
    const double lowestLevel = series->healthTicks.back().at;
    if (lowestLevel - series->healthMin >= 10) {
        series->healthTicks.push_back({series->healthMin, series->numbers.percent(series->healthMin)});
    }
    return series;
}

std::vector<ChartTick> timeTicks(const ChartSeries& series, const TickRoom& room)
{
    if (!room.widthOf || !(room.width > room.plotLeft + room.plotRight)) {
        return {};
    }
    const QLocale locale(vantrel::localeCode(series.locale));
    const double days = (series.timeMax - series.timeMin) / kDayMs;
    std::vector<ChartTick> lone; // the finest single label that fits, for an axis too narrow for two
    for (const TickStep& step : kTickSteps) {
        if (days / daysOf(step) > double(kMaxTimeTicks) + 2 ||
            (step.unit == TickUnit::day && days > kLongestDaysAxis)) {
            continue; // too many to be worth laying out
        }
        std::vector<ChartTick> ticks = ticksOf(step, series.timeMin, series.timeMax, locale, series.numbers);
        if (ticks.size() > kMaxTimeTicks) {
            continue;
        }
        // The axis' own year at its start gives way to whole years that need the room.
        if (!extentsOf(ticks, series, room) && ticks.size() > 1 && ticks.front().at == series.timeMin &&
            step.unit == TickUnit::year) {
            ticks.erase(ticks.begin());
        }
        if (ticks.empty() || !extentsOf(ticks, series, room)) {
            continue;
        }
        if (ticks.size() >= 2) {
            return ticks;
        }
        if (lone.empty()) {
            lone = std::move(ticks);
        }
    }
    return lone;
}

QString HistoryChartData::pointText(int index) const
{
    if (!series || index < 0 || index >= count()) {
        return {};
    }
    const ChartPoint& point = series->points[std::size_t(index)];
    const ChartReading& reading = series->readings[std::size_t(index)];
    const QLocale locale(vantrel::localeCode(series->locale));
    const FigureFormat& figures = series->numbers.figures();
    QStringList parts{series->numbers.shortDate(dateOf(point.time))};
    // The capacity as the card beside the chart writes it: "19 680 mWh" in every language.
    if (reading.fullChargeCapacity) {
        parts << FigureFormat::fixed().capacity(reading.fullChargeCapacity, series->unit);
    }
    parts << figures.healthPercent(point.health, 1);
    if (reading.cycleCount) {
        parts << fillPlaceholders(series->strings->pointCycles.form(*reading.cycleCount),
                                  {figures.cycles(reading.cycleCount)});
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace ampora
