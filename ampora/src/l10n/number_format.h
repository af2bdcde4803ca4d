#pragma once

#include "app/locale/ui_text.h"
#include "app/locale/vantrel_locale.h"
#include "logic/models/battery_figures.h"
#include "logic/models/battery_info.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace ampora {

// How one language writes numbers around their units: the patterns a translator sets.
struct FormatStrings {
    vantrel::UiText percent;   // %1: the number with its sign
    vantrel::UiText monthYear; // a QDate pattern, not a text
    vantrel::UiText seconds;
    vantrel::UiText minutes;
    vantrel::UiText hoursMinutes; // %1: hours, %2: minutes
    vantrel::UiText milliwattHours;
    vantrel::UiText milliampereHours;
    vantrel::UiText watts;
    vantrel::UiText amperes;
    vantrel::UiText volts;
    vantrel::UiText degreesCelsius;
};

extern const FormatStrings formatStringsEn;
extern const FormatStrings formatStringsRu;
extern const FormatStrings formatStringsId;
extern const FormatStrings formatStringsCs;
extern const FormatStrings formatStringsDe;
extern const FormatStrings formatStringsEs;
extern const FormatStrings formatStringsFr;
extern const FormatStrings formatStringsIt;
extern const FormatStrings formatStringsNl;
extern const FormatStrings formatStringsPl;
extern const FormatStrings formatStringsPt;
extern const FormatStrings formatStringsSv;
extern const FormatStrings formatStringsTr;
extern const FormatStrings formatStringsZh;
extern const FormatStrings formatStringsJa;
extern const FormatStrings formatStringsKo;

[[nodiscard]] const FormatStrings& formatStringsFor(vantrel::VantrelLocale locale);

// Numbers as one language writes them in running text: its decimal separator and signs, its percent
// pattern and units. JSON and CSV never come here; they keep "." for machines.
class NumberFormat {
public:
    explicit NumberFormat(vantrel::VantrelLocale locale = vantrel::VantrelLocale::en);

    // Fixed decimals, no grouping, never a negative zero: "12,42".
    [[nodiscard]] QString decimal(double value, int decimals) const;
    [[nodiscard]] QString integer(qint64 value) const;
    // The shortest form up to `maxDecimals`, as a limit is given back: 72.5 stays "72,5", 80 is "80".
    [[nodiscard]] QString shortest(double value, int maxDecimals = 6) const;
    // "80%", "80 %" or "%80".
    [[nodiscard]] QString percent(double value, int decimals = 0) const;
    // A limit as it was given: "72,5 %", "80 %".
    [[nodiscard]] QString shortestPercent(double value) const;
    // With its sign also when positive, as rates are written: "+0,25 %", "−0,60 %", "0,00 %", "−%0,60".
    [[nodiscard]] QString signedPercent(double value, int decimals = 2) const;
    // A capacity in its unit's pattern, grouped as the card groups it: "24 000 мВт·ч".
    [[nodiscard]] QString capacity(std::int64_t value, CapacityUnit unit) const;
    // "45 s", "12 min", "1 h 05 min".
    [[nodiscard]] QString duration(qint64 seconds) const;
    [[nodiscard]] QString monthYear(QDate date) const;
    // The language's short date, and date and time, with the year in four digits: "22.09.2026", where
    // Qt's short form writes "22.09.26".
    [[nodiscard]] QString shortDate(QDate date) const;
    [[nodiscard]] QString shortDateTime(const QDateTime& time) const;
    // `number` already formatted, put into a unit pattern such as FormatStrings::volts.
    [[nodiscard]] static QString withUnit(const vantrel::UiText& pattern, const QString& number);

    [[nodiscard]] const FormatStrings& strings() const { return *strings_; }
    // A battery's figures in this language's style.
    [[nodiscard]] const FigureFormat& figures() const { return figures_; }
    [[nodiscard]] vantrel::VantrelLocale locale() const { return locale_; }

private:
    vantrel::VantrelLocale locale_;
    const FormatStrings* strings_;
    QLocale qtLocale_;
    FigureFormat figures_;
};

} // namespace ampora
