#include "ui/history_chart/chart_series.h"

#include "l10n/fill_placeholders.h"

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

// Ticks at whole years over a long span, at months (every first, third or sixth) over a short one, as the
// language names them: years alone, or the month standing alone with its year at January and at the first.
[[nodiscard]] std::vector<ChartTick> timeTicks(double from, double to, const QLocale& locale)
{
    std::vector<ChartTick> ticks;
    const QDate first = dateOf(from);
    const QDate last = dateOf(to);
    const int months = (last.year() - first.year()) * 12 + last.month() - first.month();
    if (months >= 30) {
        const int step = months >= 120 ? 2 : 1;
        for (int year = first.year() + 1; year <= last.year() && ticks.size() < 16; year += step) {
            ticks.push_back({msOf(QDate(year, 1, 1)), QString::number(year)}); // a year is never grouped
        }
        return ticks;
    }
    const int step = months >= 15 ? 6 : months >= 6 ? 3 : 1;
    QDate month(first.year(), first.month(), 1);
    month = month.addMonths(1);
    bool named = false;
    for (; month <= last && ticks.size() < 16; month = month.addMonths(1)) {
        if ((month.month() - 1) % step != 0) {
            continue;
        }
        QString label = locale.standaloneMonthName(month.month(), QLocale::ShortFormat);
        if (!named || month.month() == 1) {
            label += u' ' + QString::number(month.year());
            named = true;
        }
        ticks.push_back({msOf(month), label});
    }
    return ticks;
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
    const ChartPoint last = series->points.back();
    double end = last.time;
    if (analysis.fit) {
        const HistoryFit& fit = *analysis.fit;
        // The line runs on to the lowest level it is expected to cross, or a year on when neither is near.
        const std::optional<HealthCrossing>& reach = fit.reach70 ? fit.reach70 : fit.reach80;
        const int level = fit.reach70 ? 70 : 80;
        const double perMs = fit.percentPerMonth / (kDaysPerMonth * kDayMs);
        series->fitFrom = ChartPoint{last.time, fit.fittedHealth};
        if (reach) {
            series->fitTo = ChartPoint{msOf(reach->date), double(level)};
            series->bandEarliest = ChartPoint{msOf(reach->earliest), double(level)};
            series->bandLatest = ChartPoint{msOf(reach->latest), double(level)};
            end = std::max({end, series->fitTo->time, series->bandLatest->time});
        } else {
            const double yearOn = last.time + 365 * kDayMs;
            series->fitTo = ChartPoint{yearOn, fit.fittedHealth + perMs * (yearOn - last.time)};
            end = yearOn;
        }
        low = std::min(low, series->fitTo->health);
    }
    const double start = series->points.front().time;
    // A single day still spans a day, so that nothing divides by nothing.
    series->timeMin = start;
    series->timeMax = std::max(end, start + kDayMs);
    series->healthMax = 100;
    // Room under the lowest of the readings, the line and the 70 % level, on a step of five.
    series->healthMin = std::clamp(std::floor((std::min(low, 70.0) - 4) / 5) * 5, 0.0, 65.0);
    const QLocale qtLocale(vantrel::localeCode(locale));
    series->timeTicks = timeTicks(series->timeMin, series->timeMax, qtLocale);
    for (const int level : {100, 80, 70}) {
        series->healthTicks.push_back({double(level), series->numbers.percent(level)});
    }
    // The floor gets its label too when it is well below the levels, so the scale can be read there.
    if (series->healthMin <= 55) {
        series->healthTicks.push_back({series->healthMin, series->numbers.percent(series->healthMin)});
    }
    return series;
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
    QStringList parts{locale.toString(dateOf(point.time), QLocale::ShortFormat)};
    if (reading.fullChargeCapacity) {
        parts << figures.capacity(reading.fullChargeCapacity, series->unit);
    }
    parts << figures.healthPercent(point.health, 1);
    if (reading.cycleCount) {
        parts << fillPlaceholders(series->strings->pointCycles.form(*reading.cycleCount),
                                  {figures.cycles(reading.cycleCount)});
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace ampora
