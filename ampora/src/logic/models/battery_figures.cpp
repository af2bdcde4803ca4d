/*
 * Turns a battery's numbers into text in one output's style. Each FigureFormat method follows the
 * same path: a missing value becomes the dash, a present one is rounded and written by decimal,
 * integer or formatMwh, and the style's surrounding text is added where the figure has any. The
 * free functions at the end do the same through the shared fixed format.
 */
#include "logic/models/battery_figures.h"

#include <cmath>

namespace ampora {
namespace {

[[nodiscard]] QLocale ungrouped(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

const QString& noValue()
{
    static const QString dash = QStringLiteral("\u2014");
    return dash;
}

FigureFormat::FigureFormat(FigureStyle style) : style_(std::move(style))
{
    // Done here so that no caller's locale can bring group separators into the figures.
    style_.numbers = ungrouped(style_.numbers);
}

const FigureFormat& FigureFormat::fixed()
{
    // The C locale writes digits as QString::number does, which the card has always shown.
    static const FigureFormat format(FigureStyle{
        .numbers = QLocale::c(),
        .healthPercent = {QString(), QStringLiteral("%")},
        .wear = {QString(), QStringLiteral(" %")},
        .milliwattHours = {QString(), u' ' + QString::fromLatin1(capacityUnitName(CapacityUnit::mWh))},
        .milliampereHours = {QString(), u' ' + QString::fromLatin1(capacityUnitName(CapacityUnit::mAh))},
    });
    return format;
}

QString FigureFormat::health(std::optional<double> healthPercent) const
{
    if (!healthPercent) {
        return noValue();
    }
    // Adding a half and taking the floor sends halves up: 79.5 gives 80. A health of 84.6 shows as
    // 85, yet gradeFor, given the exact value, still answers good.
    return integer(static_cast<qint64>(std::floor(*healthPercent + 0.5)));
}

QString FigureFormat::healthPercent(std::optional<double> healthPercent) const
{
    return healthPercent ? style_.healthPercent(health(healthPercent)) : noValue();
}

QString FigureFormat::healthPercent(std::optional<double> healthPercent, int decimals) const
{
    return healthPercent ? style_.healthPercent(decimal(*healthPercent, decimals)) : noValue();
}

QString FigureFormat::wear(std::optional<double> wearPercent) const
{
    // The choice looks at the exact value, not the rounded one: 20 is written without decimals,
    // but 20.04 as "20.0".
    return wearPercent ? wear(wearPercent, *wearPercent == std::floor(*wearPercent) ? 0 : 1) : noValue();
}

QString FigureFormat::wear(std::optional<double> wearPercent, int decimals) const
{
    return wearPercent ? style_.wear(decimal(*wearPercent, decimals)) : noValue();
}

QString FigureFormat::capacity(std::optional<std::int64_t> value, CapacityUnit unit) const
{
    if (!value) {
        return noValue();
    }
    // The digits come from formatMwh, not from the style's locale, so grouping is the same in each
    // style; only the text around them differs.
    return (unit == CapacityUnit::mAh ? style_.milliampereHours : style_.milliwattHours)(formatMwh(*value));
}

QString FigureFormat::cycles(std::optional<std::int64_t> count) const
{
    return count ? integer(*count) : noValue();
}

QString FigureFormat::decimal(double value, int decimals) const
{
    // A reading that rounds to zero is zero, not "-0.00".
    const double scale = std::pow(10.0, decimals);
    // With two decimals, -0.004 scales to -0.4 and rounds to zero, so a plain 0 is written in its
    // place.
    if (std::round(value * scale) == 0) {
        value = 0;
    }
    return withMinusSign(style_.numbers.toString(value, 'f', decimals));
}

QString FigureFormat::integer(qint64 value) const
{
    return withMinusSign(style_.numbers.toString(value));
}

QString FigureFormat::withMinusSign(QString number) const
{
    // Text for people takes the minus sign, in every language; machines' outputs never come here.
    const QString sign = style_.numbers.negativeSign();
    // A locale's negative sign can be longer than one character, so its whole length is replaced.
    if (number.startsWith(sign) && sign != u"\u2212") {
        number.replace(0, sign.size(), QChar(0x2212));
    }
    return number;
}

QString healthFigure(std::optional<double> healthPercent)
{
    return FigureFormat::fixed().health(healthPercent);
}

QString wearFigure(std::optional<double> wearPercent)
{
    return FigureFormat::fixed().wear(wearPercent);
}

QString capacityFigure(std::int64_t value, CapacityUnit unit)
{
    return FigureFormat::fixed().capacity(value, unit);
}

} // namespace ampora
