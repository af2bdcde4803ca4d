#pragma once

#include "l10n/app_strings.h"
#include "l10n/number_format.h"
#include "logic/history/capacity_history.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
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
// projection, the band of dates it may cross the lowest level in, and the axes' ranges and labels.
struct ChartSeries {
    std::vector<ChartPoint> points;     // oldest first
    std::vector<ChartReading> readings; // one per point
    CapacityUnit unit = CapacityUnit::mWh;
    std::optional<ChartPoint> fitFrom, fitTo; // the fitted line, from the last reading on
    // The band: from the fitted line at the last reading to the earliest and the latest crossing date.
    std::optional<ChartPoint> bandEarliest, bandLatest;
    double timeMin = 0, timeMax = 1;
    double healthMin = 60, healthMax = 100;
    std::vector<ChartTick> timeTicks;
    std::vector<ChartTick> healthTicks; // 100, 80 and 70: design, and the two levels people watch
    // For the words of a point.
    const AppExtraStrings* strings = nullptr;
    NumberFormat numbers;
    vantrel::VantrelLocale locale = vantrel::VantrelLocale::en;
};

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
