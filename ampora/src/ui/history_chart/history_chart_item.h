#pragma once

#include "ui/history_chart/chart_series.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace ampora {

// The capacity chart of a card: health over time with the design line and the 80 % and 70 % levels, the
// readings, and the fitted line on to its projection with the band of dates it may cross in. Painted with
// QPainter at the window's pixel ratio, so it is sharp on every screen and under every renderer; a long
// history costs what its width does, not what its readings do (at most four points per pixel column).
// Labels are the view's: it places them with xOf and yOf.
class HistoryChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ampora::HistoryChartData chart READ chart WRITE setChart NOTIFY chartChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QColor lineColor MEMBER lineColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor fitColor MEMBER fitColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor gridColor MEMBER gridColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor levelColor MEMBER levelColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor markColor MEMBER markColor_ NOTIFY colorsChanged)
    // The plot's inner rectangle: the room the view leaves for its labels.
    Q_PROPERTY(qreal plotLeft MEMBER plotLeft_ NOTIFY plotChanged)
    Q_PROPERTY(qreal plotRight MEMBER plotRight_ NOTIFY plotChanged)
    Q_PROPERTY(qreal plotTop MEMBER plotTop_ NOTIFY plotChanged)
    Q_PROPERTY(qreal plotBottom MEMBER plotBottom_ NOTIFY plotChanged)
    // The font of the time labels, which decides how many of them fit.
    Q_PROPERTY(QFont labelFont MEMBER labelFont_ NOTIFY ticksChanged)
    // The axes' labels as the language writes them: [{at, label}], placed with xOf / yOf.
    Q_PROPERTY(QVariantList timeTicks READ timeTicks NOTIFY ticksChanged)
    Q_PROPERTY(QVariantList healthTicks READ healthTicks NOTIFY chartChanged)
public:
    explicit HistoryChart(QQuickItem* parent = nullptr);

    [[nodiscard]] HistoryChartData chart() const { return chart_; }
    void setChart(const HistoryChartData& chart);
    [[nodiscard]] int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index);
    [[nodiscard]] QVariantList timeTicks() const;
    [[nodiscard]] QVariantList healthTicks() const;

    Q_INVOKABLE [[nodiscard]] qreal xOf(double time) const;
    Q_INVOKABLE [[nodiscard]] qreal yOf(double health) const;
    // The reading nearest to `x` in time; -1 without readings.
    Q_INVOKABLE [[nodiscard]] int indexAt(qreal x) const;
    Q_INVOKABLE [[nodiscard]] QPointF positionOf(int index) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void chartChanged();
    void currentIndexChanged();
    void colorsChanged();
    void plotChanged();
    void ticksChanged();

private:
    HistoryChartData chart_;
    int currentIndex_ = -1;
    QColor lineColor_, fitColor_, gridColor_, levelColor_, markColor_;
    qreal plotLeft_ = 0, plotRight_ = 0, plotTop_ = 0, plotBottom_ = 0;
    QFont labelFont_;
    // The line as last painted, and what it was thinned for.
    std::vector<ChartPoint> shown_;
    std::shared_ptr<const ChartSeries> shownSeries_;
    int shownColumns_ = -1;
};

// At most four points a pixel column (its first, lowest, highest and last, in time order) of `points`
// drawn `width` pixels wide between `from` and `to`: the line looks the same, and costs the width.
[[nodiscard]] std::vector<ChartPoint> decimated(const std::vector<ChartPoint>& points, double from, double to,
                                                int width);

} // namespace ampora
