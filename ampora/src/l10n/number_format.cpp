/*
 * Writes numbers, capacities, durations and dates for one language from two sources: a QLocale for
 * signs, digits and date forms, and the translator's FormatStrings for the text around a number.
 * Plain numbers and capacities go through the FigureFormat made in the constructor; percentages
 * and durations format their number first and then put it into a pattern.
 */
#include "l10n/number_format.h"

#include "l10n/fill_placeholders.h"

#include <cmath>

namespace ampora {
namespace {

// A translator's pattern cut at its number, as fillPlaceholders would fill it.
[[nodiscard]] FigureAround around(const vantrel::UiText& pattern)
{
    // Splits at the first %1: "%1 %" gives an empty text and " %", while "%%1" gives "%" and an
    // empty text. A pattern without %1 goes whole into the first part.
    const QStringView text = pattern.view();
    const qsizetype at = text.indexOf(u"%1");
    if (at < 0) {
        return {text.toString(), QString()};
    }
    return {text.first(at).toString(), text.sliced(at + 2).toString()};
}

[[nodiscard]] FigureFormat figuresIn(const QLocale& locale, const FormatStrings& strings)
{
    return FigureFormat(FigureStyle{
        .numbers = locale,
        .healthPercent = around(strings.percent),
        .wear = around(strings.percent),
        .milliwattHours = around(strings.milliwattHours),
        .milliampereHours = around(strings.milliampereHours),
    });
}

} // namespace

// Members are initialised in the order the class declares them, and figures_ reads both strings_
// and qtLocale_, so it must stay declared after them.
NumberFormat::NumberFormat(vantrel::VantrelLocale locale)
    : locale_(locale), strings_(&formatStringsFor(locale)), qtLocale_(vantrel::localeCode(locale)),
      figures_(figuresIn(qtLocale_, *strings_))
{
    // Comes after figures_ was made, so figures_ was handed the locale with its default grouping.
    qtLocale_.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString NumberFormat::decimal(double value, int decimals) const
{
    return figures_.decimal(value, decimals);
}

QString NumberFormat::integer(qint64 value) const
{
    return figures_.integer(value);
}

QString NumberFormat::shortest(double value, int maxDecimals) const
{
    QString text = decimal(value, maxDecimals);
    const QString point = qtLocale_.decimalPoint();
    // Only zeros behind a decimal point may go; without this test "80" would shrink to "8". With
    // six decimals 80 starts as "80,000000", loses its zeros and then the bare point.
    if (text.contains(point)) {
        while (text.endsWith(qtLocale_.zeroDigit())) {
            text.chop(1);
        }
        if (text.endsWith(point)) {
            text.chop(point.size());
        }
    }
    return text;
}

QString NumberFormat::percent(double value, int decimals) const
{
    return fillPlaceholders(strings_->percent.view(), {decimal(value, decimals)});
}

QString NumberFormat::shortestPercent(double value) const
{
    return fillPlaceholders(strings_->percent.view(), {shortest(value)});
}

QString NumberFormat::signedPercent(double value, int decimals) const
{
    // The sign leads the whole figure, the percent sign too where a language puts that first: "−%0,49".
    const QString size = decimal(std::abs(value), decimals);
    // Compares the rounded texts, not the values: −0.001 with two decimals reads as zero and so
    // gets no sign.
    const bool zero = size == decimal(0, decimals);
    const QString sign = zero ? QString() : value > 0 ? qtLocale_.positiveSign() : QString(QChar(0x2212));
    return sign + fillPlaceholders(strings_->percent.view(), {size});
}

QString NumberFormat::capacity(std::int64_t value, CapacityUnit unit) const
{
    return figures_.capacity(value, unit);
}

QString NumberFormat::duration(qint64 seconds) const
{
    if (seconds < 60) {
        return fillPlaceholders(strings_->seconds.view(), {integer(seconds)});
    }
    const qint64 hours = seconds / 3600;
    // Leftover seconds are dropped: 3725 s is 1 hour with 125 s over, which gives 2 minutes,
    // written "02" beside the hours.
    const qint64 minutes = seconds % 3600 / 60;
    if (hours == 0) {
        return fillPlaceholders(strings_->minutes.view(), {integer(minutes)});
    }
    return fillPlaceholders(
        strings_->hoursMinutes.view(),
        {integer(hours), qtLocale_.toString(minutes).rightJustified(2, qtLocale_.zeroDigit()[0])});
}

QString NumberFormat::monthYear(QDate date) const
{
    return qtLocale_.toString(date, strings_->monthYear.toString());
}

namespace {

[[nodiscard]] QString withFourDigitYears(QString format)
{
    // Without this test a "yyyy" would count as two "yy" and grow to eight letters.
    if (!format.contains(QStringLiteral("yyyy"))) {
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return format;
}

} // namespace

QString NumberFormat::shortDate(QDate date) const
{
    return qtLocale_.toString(date, withFourDigitYears(qtLocale_.dateFormat(QLocale::ShortFormat)));
}

QString NumberFormat::shortDateTime(const QDateTime& time) const
{
    return qtLocale_.toString(time, withFourDigitYears(qtLocale_.dateTimeFormat(QLocale::ShortFormat)));
}

QString NumberFormat::withUnit(const vantrel::UiText& pattern, const QString& number)
{
    return fillPlaceholders(pattern.view(), {number});
}

} // namespace ampora
