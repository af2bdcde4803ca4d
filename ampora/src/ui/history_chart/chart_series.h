#pragma once

#include "l10n/app_strings.h"
#include "l10n/number_format.h"
#include "logic/history/capacity_history.h"

#include <QLocale>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ampora {

// A point of the chart: a reading's time (ms since the epoch, UTC) and its health in %.
struct ChartPoint {
    double time = 0;
    double health = 0;
};

// What a reading's tooltip says beside its time and health.
struct ChartReading {
    std::optional<std::int64_t> fullChargeCapacity;
    std::optional<std::int64_t> cycleCount;
};

// A label on an axis at a value: a time on the x axis, a health on the y axis.
struct ChartTick {
    double at = 0;
    QString label;
};

// Everything the chart draws, made once per history and language: the readings, the fitted line up to its
// projection, the band of dates it may cross the lowest level in, and the axes' ranges and health labels.
// The time labels depend on the width too: timeTicks places them.
struct ChartSeries {
    std::vector<ChartPoint> points;     // oldest first
    std::vector<ChartReading> readings; // one per point
    CapacityUnit unit = CapacityUnit::mWh;
    // The fitted line, from the last reading on; cut at the axis' end when its level lies beyond.
    std::optional<ChartPoint> fitFrom, fitTo;
    // The band: from the fitted line at the last reading to the earliest and the latest crossing date, which
    // may lie beyond the axis' end.
    std::optional<ChartPoint> bandEarliest, bandLatest;
    double timeMin = 0, timeMax = 1;
    double healthMin = 60, healthMax = 100;
    // 100, 80 and 70: design, and the two levels people watch; 50 where the chart reaches it.
    std::vector<ChartTick> healthTicks;
    // For the words of a point.
    const AppExtraStrings* strings = nullptr;
    NumberFormat numbers;
    vantrel::VantrelLocale locale = vantrel::VantrelLocale::en;
};

// Where the time labels may go, in pixels: the plot from `plotLeft` to `plotRight` inside an item `width`
// wide, a label never further left than the plot nor further right than the item, as the view lays them.
struct TickRoom {
    double plotLeft = 0;
    double plotRight = 0;
    double width = 0;
    std::function<double(const QString&)> widthOf; // a label's width in pixels
};

// The time axis' labels for `room`: days, months or years at the finest even step whose labels all fit
// without touching, spread over the whole axis, the first of them naming its year.
[[nodiscard]] std::vector<ChartTick> timeTicks(const ChartSeries& series, const TickRoom& room);

// The series of a history, in `locale`'s words.
[[nodiscard]] std::shared_ptr<const ChartSeries> chartSeries(const HistoryAnalysis& analysis,
                                                             vantrel::VantrelLocale locale);

// What the chart item is given: the series, shared and never changed, so a card passes it for nothing.
struct HistoryChartData {
    Q_GADGET
    Q_PROPERTY(int count READ count)
public:
    std::shared_ptr<const ChartSeries> series;

    [[nodiscard]] int count() const { return series ? static_cast<int>(series->points.size()) : 0; }
    // "12 Mar 2024 · 19 680 mWh · 82% · 341 cycles": one reading, for its tooltip.
    Q_INVOKABLE [[nodiscard]] QString pointText(int index) const;

    friend bool operator==(const HistoryChartData& a, const HistoryChartData& b)
    {
        return a.series == b.series;
    }
};

} // namespace ampora
