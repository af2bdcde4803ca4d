#pragma once

#include "logic/models/battery_info.h"

#include <QString>
#include <optional>

namespace ampora {

// What stands for a value that is missing, wherever Ampora writes figures: "—".
[[nodiscard]] const QString& noValue();

// The card's big number: the health rounded to a whole number, halves up; "—" when absent.
[[nodiscard]] QString healthFigure(std::optional<double> healthPercent);

// The wear value with its " %": one decimal, none when the wear is exactly whole; "—" when absent.
[[nodiscard]] QString wearFigure(std::optional<double> wearPercent);

// A capacity with grouped thousands and its unit, e.g. "57 000 mWh".
[[nodiscard]] QString capacityFigure(std::int64_t value, CapacityUnit unit);

} // namespace ampora
