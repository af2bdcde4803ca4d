/*
 * Maps the readings of a shared, immutable series to pixels and paints them, and answers the
 * view's questions about where a time, a health or a reading lies. Setters store their value and
 * emit a signal; the constructor turns those signals into repaints and into a fresh reading of the
 * time labels. Painting, the tooltip position and the view's labels share the same two linear
 * mappings, so they line up. The line itself goes through a thinning step whose result is kept
 * between paints.
 */
#include "ui/history_chart/history_chart_item.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace ampora {
namespace {

// The crossing's range on its level is drawn at least this wide, in pixels, however sure the fit is.
constexpr qreal kLeastBandWidth = 14;

} // namespace

// Walks the points once, grouping neighbours that fall in the same pixel column. This relies on
// `points` being sorted by time: a column that came back later would be treated as a new one.
std::vector<ChartPoint> decimated(const std::vector<ChartPoint>& points, double from, double to, int width)
{
    // With 100 columns, up to 400 points are returned as they are, since thinning could not
    // promise fewer. An empty width or time range also ends here, before it could make `perColumn`
    // zero or a division by zero.
    if (width <= 0 || points.size() <= std::size_t(width) * 4 || to <= from) {
        return points;
    }
    std::vector<ChartPoint> out;
    out.reserve(std::size_t(width) * 4);
    const double perColumn = (to - from) / width;
    std::size_t i = 0;
    while (i < points.size()) {
        // With `from` 0, `to` 1000 and 100 columns, a column spans 10, so a time of 37 falls in
        // column 3. A point exactly at `to` falls in column 100, one more than were reserved for;
        // the vector may then grow.
        const long column = std::lround(std::floor((points[i].time - from) / perColumn));
        std::size_t low = i, high = i, last = i;
        for (; last + 1 < points.size() &&
               std::lround(std::floor((points[last + 1].time - from) / perColumn)) == column;
             ++last) {
            if (points[last + 1].health < points[low].health) {
                low = last + 1;
            }
            if (points[last + 1].health > points[high].health) {
                high = last + 1;
            }
        }
        // In time order, each once.
        std::size_t picks[] = {i, std::min(low, high), std::max(low, high), last};
        // No index equals the size, so the first pick is taken whatever it is. The picks never
        // decrease, so repeats are neighbours: 10, 10, 12, 12 gives points 10 and 12.
        std::size_t previous = points.size();
        for (std::size_t pick : picks) {
            if (pick != previous) {
                out.push_back(points[pick]);
                previous = pick;
            }
        }
        i = last + 1;
    }
    return out;
}

HistoryChart::HistoryChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The label font is not among these: the labels are not painted here, so a new font concerns
    // the ticks alone.
    for (const auto changed : {&HistoryChart::chartChanged, &HistoryChart::currentIndexChanged,
                               &HistoryChart::colorsChanged, &HistoryChart::plotChanged}) {
        connect(this, changed, this, [this] { update(); });
    }
    connect(this, &HistoryChart::chartChanged, this, &HistoryChart::ticksChanged);
    connect(this, &HistoryChart::plotChanged, this, &HistoryChart::ticksChanged);
    connect(this, &QQuickItem::widthChanged, this, &HistoryChart::ticksChanged);
}

void HistoryChart::setChart(const HistoryChartData& chart)
{
    // Equality compares the series pointers, so a newly built series counts as a change even when
    // its readings are the same.
    if (chart == chart_) {
        return;
    }
    chart_ = chart;
    // The selection is dropped after the new chart is stored and before it is announced, so a
    // handler of either signal finds an index that fits the chart.
    if (currentIndex_ >= chart_.count()) {
        currentIndex_ = -1;
        Q_EMIT currentIndexChanged();
    }
    Q_EMIT chartChanged();
}

void HistoryChart::setCurrentIndex(int index)
{
    // Without readings both bounds are -1, so whatever is asked for becomes "none".
    index = std::clamp(index, -1, chart_.count() - 1);
    if (index != currentIndex_) {
        currentIndex_ = index;
        Q_EMIT currentIndexChanged();
    }
}

namespace {

[[nodiscard]] QVariantList ticksOf(const std::vector<ChartTick>& ticks)
{
    QVariantList out;
    for (const ChartTick& t : ticks) {
        out.append(QVariantMap{{QStringLiteral("at"), t.at}, {QStringLiteral("label"), t.label}});
    }
    return out;
}

} // namespace

QVariantList HistoryChart::timeTicks() const
{
    if (!chart_.series) {
        return {};
    }
    const QFontMetricsF metrics(labelFont_);
    // The qualified name is needed because the method of the same name hides the free function.
    // The lambda may hold `metrics` by reference, as it is used during this call and not kept.
    return ticksOf(ampora::timeTicks(*chart_.series, TickRoom{.plotLeft = plotLeft_,
                                                              .plotRight = plotRight_,
                                                              .width = width(),
                                                              .widthOf = [&](const QString& label) {
                                                                  return metrics.horizontalAdvance(label);
                                                              }}));
}

QVariantList HistoryChart::healthTicks() const
{
    return chart_.series ? ticksOf(chart_.series->healthTicks) : QVariantList();
}

// With width 400, left margin 40 and right margin 10, the span is 350 and a time halfway along the
// axis lies at 215. Nothing is clamped: a time past the axis gives an x past the plot, which
// `paint` clips for the projection.
qreal HistoryChart::xOf(double time) const
{
    if (!chart_.series) {
        return plotLeft_;
    }
    const ChartSeries& s = *chart_.series;
    const qreal span = width() - plotLeft_ - plotRight_;
    return plotLeft_ + span * (time - s.timeMin) / (s.timeMax - s.timeMin);
}

// Pixels grow downwards, so health is measured from the top: with height 200, margins 10 and 30
// and a range of 60 to 100, a health of 80 lies at 10 + 160 * 20 / 40 = 90.
qreal HistoryChart::yOf(double health) const
{
    if (!chart_.series) {
        return plotTop_;
    }
    const ChartSeries& s = *chart_.series;
    const qreal span = height() - plotTop_ - plotBottom_;
    return plotTop_ + span * (s.healthMax - health) / (s.healthMax - s.healthMin);
}

int HistoryChart::indexAt(qreal x) const
{
    if (chart_.count() == 0) {
        return -1;
    }
    const ChartSeries& s = *chart_.series;
    // At least one pixel, so that a plot without width does not divide by zero.
    const double span = std::max(1.0, width() - plotLeft_ - plotRight_);
    const double time = s.timeMin + (x - plotLeft_) / span * (s.timeMax - s.timeMin);
    const auto after = std::lower_bound(s.points.begin(), s.points.end(), time,
                                        [](const ChartPoint& p, double t) { return p.time < t; });
    if (after == s.points.begin()) {
        return 0;
    }
    if (after == s.points.end()) {
        return int(s.points.size()) - 1;
    }
    const auto before = after - 1;
    // A tie goes to the earlier reading: between times 10 and 20, a time of 15 picks 10.
    return int((time - before->time <= after->time - time ? before : after) - s.points.begin());
}

QPointF HistoryChart::positionOf(int index) const
{
    // An index out of range gives the point (0, 0), so callers check the index first if they must
    // tell the two apart.
    if (index < 0 || index >= chart_.count()) {
        return {};
    }
    const ChartPoint& p = chart_.series->points[std::size_t(index)];
    return {xOf(p.time), yOf(p.health)};
}

void HistoryChart::paint(QPainter* painter)
{
    if (!chart_.series || chart_.series->points.empty()) {
        return;
    }
    const ChartSeries& s = *chart_.series;
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal left = plotLeft_;
    const qreal right = width() - plotRight_;

    // The levels: design and the floor solid, 80 % and 70 % dashed, behind everything.
    for (const ChartTick& tick : s.healthTicks) {
        const bool level = tick.at < 100 && tick.at > s.healthMin;
        QPen pen(level ? levelColor_ : gridColor_, 1);
        if (level) {
            pen.setDashPattern({4, 4});
        }
        painter->setPen(pen);
        // The half pixel puts a one-pixel line on the middle of a pixel row; on a whole coordinate
        // antialiasing would spread it over two.
        const qreal y = std::round(yOf(tick.at)) + 0.5;
        painter->drawLine(QPointF(left, y), QPointF(right, y));
    }

    if (s.fitFrom && s.fitTo) {
        // The clip has to end with the projection, or the dots and the mark at the plot's edges
        // would be cut.
        painter->save();
        // The band and the line may run past the axis' end: what lies beyond is the outlook's to tell.
        painter->setClipRect(QRectF(left, 0, right - left, height()));
        if (s.bandEarliest && s.bandLatest) {
            QPainterPath band;
            band.moveTo(xOf(s.fitFrom->time), yOf(s.fitFrom->health));
            band.lineTo(xOf(s.bandEarliest->time), yOf(s.bandEarliest->health));
            band.lineTo(xOf(s.bandLatest->time), yOf(s.bandLatest->health));
            band.closeSubpath();
            QColor fill = fitColor_;
            fill.setAlphaF(fill.alphaF() * 0.18f);
            painter->fillPath(band, fill);
            // On the level, the dates it may be crossed on, never thinner than can be seen and kept
            // inside the plot when the crossing is near its end.
            const qreal y = yOf(s.bandEarliest->health);
            qreal from = xOf(s.bandEarliest->time);
            qreal to = xOf(s.bandLatest->time);
            if (to - from < kLeastBandWidth) {
                // A crossing from 398 to 402 with the plot ending at 400 has its middle moved from
                // 400 to 393, so the bar runs from 386 to 400. The inner maximum keeps the clamp's
                // bounds in order when the plot is narrower than the bar.
                const qreal middle =
                    std::clamp((from + to) / 2, left + kLeastBandWidth / 2,
                               std::max(left + kLeastBandWidth / 2, right - kLeastBandWidth / 2));
                from = middle - kLeastBandWidth / 2;
                to = middle + kLeastBandWidth / 2;
            }
            QColor bar = fitColor_;
            bar.setAlphaF(bar.alphaF() * 0.6f);
            painter->setPen(Qt::NoPen);
            painter->setBrush(bar);
            painter->drawRoundedRect(QRectF(from, y - 4, to - from, 8), 4, 4);
        }
        QPen pen(fitColor_, 2);
        // Dashes count in pen widths: at width 2 these are 6 long with gaps of 4. Flat caps keep
        // the dashes from reaching into the gaps.
        pen.setDashPattern({3, 2});
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        painter->drawLine(QPointF(xOf(s.fitFrom->time), yOf(s.fitFrom->health)),
                          QPointF(xOf(s.fitTo->time), yOf(s.fitTo->health)));
        painter->restore();
    }

    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    // Counted in device pixels: a plot 350 wide at a ratio of 1.5 has 525 columns.
    const int columns = int(std::ceil((right - left) * ratio));
    // A pointer moving over the chart repaints it often; the line is thinned once per series and width.
    if (shownSeries_ != chart_.series || shownColumns_ != columns) {
        // What is kept are times and healths, not pixels, so a new height needs no new thinning.
        // Holding the series as well keeps its address from being reused by another one, which the
        // pointer comparison relies on.
        shown_ = decimated(s.points, s.timeMin, s.timeMax, columns);
        shownSeries_ = chart_.series;
        shownColumns_ = columns;
    }
    const std::vector<ChartPoint>& shown = shown_;
    QPen line(lineColor_, 2);
    line.setJoinStyle(Qt::BevelJoin);
    line.setCapStyle(Qt::RoundCap);
    painter->setPen(line);
    if (shown.size() == 1) {
        painter->setBrush(lineColor_);
        painter->drawEllipse(QPointF(xOf(shown[0].time), yOf(shown[0].health)), 3, 3);
    } else {
        QPolygonF polyline;
        polyline.reserve(qsizetype(shown.size()));
        for (const ChartPoint& p : shown) {
            polyline << QPointF(xOf(p.time), yOf(p.health));
        }
        painter->drawPolyline(polyline);
    }
    // Few readings are each a dot, so that a sparse history does not look like a measured line.
    if (s.points.size() <= 60) {
        // Drawn from the full readings, not the thinned line, so that none of them lacks its dot.
        painter->setPen(Qt::NoPen);
        painter->setBrush(lineColor_);
        for (const ChartPoint& p : s.points) {
            painter->drawEllipse(QPointF(xOf(p.time), yOf(p.health)), 2.5, 2.5);
        }
    }

    // Painted last so that the mark lies over the line and the dots.
    if (currentIndex_ >= 0) {
        const QPointF at = positionOf(currentIndex_);
        painter->setPen(QPen(gridColor_, 1));
        painter->drawLine(QPointF(std::round(at.x()) + 0.5, plotTop_),
                          QPointF(std::round(at.x()) + 0.5, height() - plotBottom_));
        painter->setPen(QPen(markColor_, 2));
        painter->setBrush(lineColor_);
        painter->drawEllipse(at, 5, 5);
    }
}

} // namespace ampora
