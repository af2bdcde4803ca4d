/*
 * Turns health, wear and capacity into display text, with a dash for a missing percentage.
 */
#include "logic/models/battery_figures.h"

#include <cmath>

namespace ampora {

const QString& noValue()
{
    static const QString dash = QStringLiteral("\u2014");
    return dash;
}

QString healthFigure(std::optional<double> healthPercent)
{
    if (!healthPercent) {
        return noValue();
    }
    // Halves round up: 79.5 becomes floor(80.0) and shows 80.
    return QString::number(static_cast<long long>(std::floor(*healthPercent + 0.5)));
}

QString wearFigure(std::optional<double> wearPercent)
{
    if (!wearPercent) {
        return noValue();
    }
    const double wear = *wearPercent;
    // Whole values lose the decimal: 12.0 reads "12 %", 12.34 reads "12.3 %".
    const QString value = wear == std::floor(wear) ? QString::number(static_cast<long long>(wear))
                                                   : QString::number(wear, 'f', 1);
    return value + QStringLiteral(" %");
}

QString capacityFigure(std::int64_t value, CapacityUnit unit)
{
    return formatMwh(value) + u' ' + QString::fromLatin1(capacityUnitName(unit));
}

} // namespace ampora
