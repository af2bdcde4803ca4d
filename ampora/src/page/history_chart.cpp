/*
 * Draws the capacity history as SVG text from a short list of averaged points. historyChart has
 * chartPoints reduce the usable readings, then fixes the vertical range and the gridline step with
 * niceStep; only then can the x and y lambdas turn seconds and capacities into coordinates. The
 * markup is appended in painting order: grid, labels, the two lines, dots. A call keeps no state
 * for the next.
 */
#include "page/history_chart.h"

#include "l10n/fill_placeholders.h"
#include "page/html_text.h"

#include <algorithm>
#include <cmath>

namespace ampora {
namespace {

constexpr double kChartWidth = 640;
constexpr double kChartHeight = 240;
constexpr double kPlotLeft = 64;
constexpr double kPlotRight = 628;
constexpr double kPlotTop = 12;
constexpr double kPlotBottom = 208;
// More points than this would not show on any screen; they only make the page heavy.
constexpr std::size_t kMaxChartPoints = 240;
// Dots mark the readings only while they stay apart.
constexpr std::size_t kMaxDots = 60;

struct ChartPoint {
    double time = 0; // seconds since the first reading
    double full = 0;
    double design = 0;
};

// Readings with a time, a design capacity and a full-charge capacity, averaged into at most
// kMaxChartPoints groups of neighbours.
[[nodiscard]] std::vector<ChartPoint> chartPoints(const BatteryHistory& history)
{
    // Both capacities are dereferenced below without a check, so usableSamples must leave out
    // readings that lack either.
    const std::vector<const CapacitySample*> usable = usableSamples(history);
    std::vector<ChartPoint> points;
    if (usable.empty()) {
        return points;
    }
    const QDateTime origin = usable.front()->time;
    const std::size_t n = usable.size();
    const std::size_t groups = std::min(n, kMaxChartPoints);
    points.reserve(groups);
    for (std::size_t g = 0; g < groups; ++g) {
        // Integer bounds share out the readings without gaps or overlaps. With n = 500 and 240
        // groups, group 0 takes readings 0 and 1, group 1 takes 2 and 3, and the last takes 497 to
        // 499; up to 240 readings, each is its own group.
        const std::size_t from = g * n / groups;
        const std::size_t to = std::max(from + 1, (g + 1) * n / groups);
        ChartPoint p;
        for (std::size_t i = from; i < to; ++i) {
            p.time += static_cast<double>(origin.secsTo(usable[i]->time));
            p.full += std::max(0.0, static_cast<double>(*usable[i]->fullChargeCapacity));
            p.design += static_cast<double>(*usable[i]->designCapacity);
        }
        const auto count = static_cast<double>(to - from);
        points.push_back({p.time / count, p.full / count, p.design / count});
    }
    return points;
}

// 1, 2 or 5 times a power of ten: a step that gives round gridline values.
[[nodiscard]] double niceStep(double raw)
{
    // Written as a negation so that NaN is caught too; log10 of zero or less would give no usable
    // power.
    if (!(raw > 0) || !std::isfinite(raw)) {
        return 1;
    }
    // For raw = 4375 the power is 1000 and 5000 is the first candidate that is large enough; for
    // 7000 all three fall short and 10000 is returned.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * power) {
            return m * power;
        }
    }
    return 10 * power;
}

[[nodiscard]] QString coordinate(double v)
{
    // QString::number ignores the locale and writes a point; a decimal comma would read as a
    // separator in a list of points.
    return QString::number(v, 'f', 1);
}

} // namespace

QString historyChart(const BatteryHistory& history, const QString& title, const FormatStrings& units)
{
    const std::vector<ChartPoint> points = chartPoints(history);
    if (points.empty()) {
        return {};
    }
    double low = points.front().full;
    double high = low;
    for (const ChartPoint& p : points) {
        low = std::min({low, p.full, p.design});
        high = std::max({high, p.full, p.design});
    }
    // From below the 70 % level, so a slow fall does not look like a cliff.
    low = std::min(low, high * 0.65);
    // With values between 40000 and 50000, low has dropped to 32500, a quarter of the range is
    // 4375 and the step becomes 5000, so the axis runs from 30000 to 50000 with five gridlines.
    const double step = niceStep((high - low) / 4);
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;
    // If all values are 0 the range is empty; one step is added so that y does not divide by zero.
    if (!(high > low)) {
        high = low + step;
    }
    // Readings that share one instant have no span; 1 serves as the divisor and they land on the
    // left edge.
    const double span = points.back().time > 0 ? points.back().time : 1;
    const auto x = [&](double time) { return kPlotLeft + time / span * (kPlotRight - kPlotLeft); };
    // Flipped, since SVG counts y from the top: low maps to 208, high to 12, and 40000 on an axis
    // from 30000 to 50000 to 110.
    const auto y = [&](double v) {
        return kPlotBottom - (v - low) / (high - low) * (kPlotBottom - kPlotTop);
    };

    // The unit pattern without its number: "mWh", "мВт·ч".
    const QString unit = htmlEscaped(
        fillPlaceholders((history.samples.front().capacityUnit == CapacityUnit::mAh ? units.milliampereHours
                                                                                    : units.milliwattHours)
                             .view(),
                         {QString()})
            .trimmed());
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ") +
                  coordinate(kChartWidth) + u' ' + coordinate(kChartHeight) +
                  QStringLiteral("\" role=\"img\" preserveAspectRatio=\"xMidYMid meet\"><title>") +
                  htmlEscaped(title) + QStringLiteral("</title>\n<g class=\"grid\">");
    QString labels;
    // A handful of lines: the step was chosen for about four.
    for (int i = 0; i <= 12 && low + i * step <= high + step / 2; ++i) {
        const double v = low + i * step;
        svg += QStringLiteral("<line x1=\"") + coordinate(kPlotLeft) + QStringLiteral("\" x2=\"") +
               coordinate(kPlotRight) + QStringLiteral("\" y1=\"") + coordinate(y(v)) +
               QStringLiteral("\" y2=\"") + coordinate(y(v)) + QStringLiteral("\"/>");
        labels += QStringLiteral("<text x=\"") + coordinate(kPlotLeft - 8) + QStringLiteral("\" y=\"") +
                  coordinate(y(v) + 4) + QStringLiteral("\" text-anchor=\"end\">") +
                  formatMwh(static_cast<std::int64_t>(std::llround(v))) + QStringLiteral("</text>");
    }
    svg += QStringLiteral("</g>\n<g>") + labels + QStringLiteral("<text x=\"") + coordinate(kPlotLeft - 8) +
           QStringLiteral("\" y=\"") + coordinate(kChartHeight - 4) +
           QStringLiteral("\" text-anchor=\"end\">") + unit + QStringLiteral("</text>");
    const QDateTime origin = [&] {
        QDateTime first;
        for (const CapacitySample& s : history.samples) {
            if (s.time.isValid() && s.designCapacity && *s.designCapacity > 0 && s.fullChargeCapacity &&
                (!first.isValid() || s.time < first)) {
                first = s.time;
            }
        }
        // In UTC, so the printed dates do not depend on the machine's time zone.
        return first.toUTC();
    }();
    const auto dateLabel = [&](double time, const char* anchor) -> QString {
        return QStringLiteral("<text x=\"") + coordinate(x(time)) + QStringLiteral("\" y=\"") +
               coordinate(kChartHeight - 4) + QStringLiteral("\" text-anchor=\"") +
               QString::fromLatin1(anchor) + QStringLiteral("\">") +
               origin.addSecs(static_cast<qint64>(time)).date().toString(Qt::ISODate) +
               QStringLiteral("</text>");
    };
    svg += dateLabel(0, "start");
    // At time 0 this label would also sit at the left edge and, anchored at its end, run into the
    // unit.
    if (points.back().time > 0) {
        svg += dateLabel(points.back().time, "end");
    }
    svg += QStringLiteral("</g>\n");
    const auto polyline = [&](const char* cls, double ChartPoint::*value) -> QString {
        QString line =
            QStringLiteral("<polyline class=\"") + QString::fromLatin1(cls) + QStringLiteral("\" points=\"");
        for (const ChartPoint& p : points) {
            line += coordinate(x(p.time)) + u',' + coordinate(y(p.*value)) + u' ';
        }
        line.chop(1);
        return line + QStringLiteral("\"/>\n");
    };
    // Later elements are painted on top, so the full-charge line stays visible where it meets the
    // design line.
    svg += polyline("design", &ChartPoint::design) + polyline("full", &ChartPoint::full);
    // A single point gives a line without a segment, so its dot is the only mark.
    if (points.size() <= kMaxDots) {
        for (const ChartPoint& p : points) {
            svg += QStringLiteral("<circle class=\"dot\" cx=\"") + coordinate(x(p.time)) +
                   QStringLiteral("\" cy=\"") + coordinate(y(p.full)) + QStringLiteral("\" r=\"2.5\"/>");
        }
        svg += u'\n';
    }
    return svg + QStringLiteral("</svg>");
}

} // namespace ampora
