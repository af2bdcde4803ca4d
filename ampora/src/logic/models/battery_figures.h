#pragma once

#include "logic/models/battery_info.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace ampora {

// What stands for a value that is missing, wherever Ampora writes figures: "—".
[[nodiscard]] const QString& noValue();

// The text either side of a number in a pattern: "" and "%" for "80%", "%" and "" for "%80".
struct FigureAround {
    QString before;
    QString after;

    [[nodiscard]] QString operator()(const QString& number) const { return before + number + after; }
};

// How one output writes figures: its digits, decimal point and signs, and the text around each kind.
struct FigureStyle {
    QLocale numbers; // never grouped: capacities group themselves, other figures stay short
    FigureAround healthPercent;
    FigureAround wear;
    FigureAround milliwattHours;
    FigureAround milliampereHours;
};

// Every figure of a battery as an output writes it, so that two outputs in one style never disagree. The
// command's table and the page take their language's style; the card and the list the fixed one.
class FigureFormat {
public:
    explicit FigureFormat(FigureStyle style);

    // The card's forms whatever the language: "80", "15.4 %", "57 000 mWh", cycles in plain digits.
    [[nodiscard]] static const FigureFormat& fixed();

    // The health as a whole number, halves up: "80". The grade still reads the exact value.
    [[nodiscard]] QString health(std::optional<double> healthPercent) const;
    // The whole health with its sign: "80%", "%80".
    [[nodiscard]] QString healthPercent(std::optional<double> healthPercent) const;
    // With fixed decimals, as a column of numbers lines up: "80.0%".
    [[nodiscard]] QString healthPercent(std::optional<double> healthPercent, int decimals) const;
    // One decimal, none when the wear is exactly whole: "15.4 %", "20 %".
    [[nodiscard]] QString wear(std::optional<double> wearPercent) const;
    // With fixed decimals, as a column of numbers lines up: "20.0%".
    [[nodiscard]] QString wear(std::optional<double> wearPercent, int decimals) const;
    // Grouped thousands and the unit: "57 000 mWh".
    [[nodiscard]] QString capacity(std::optional<std::int64_t> value, CapacityUnit unit) const;
    [[nodiscard]] QString cycles(std::optional<std::int64_t> count) const;

    // Fixed decimals, never a negative zero: "12,42".
    [[nodiscard]] QString decimal(double value, int decimals) const;
    [[nodiscard]] QString integer(qint64 value) const;

    [[nodiscard]] const FigureStyle& style() const { return style_; }

private:
    [[nodiscard]] QString withMinusSign(QString number) const;

    FigureStyle style_;
};

// The card's figures, in the fixed style.
[[nodiscard]] QString healthFigure(std::optional<double> healthPercent);
[[nodiscard]] QString wearFigure(std::optional<double> wearPercent);
[[nodiscard]] QString capacityFigure(std::int64_t value, CapacityUnit unit);

} // namespace ampora
