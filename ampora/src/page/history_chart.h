#pragma once

#include "logic/history/capacity_history.h"

#include <QString>

namespace ampora {

// The capacity history as an inline SVG chart: full-charge capacity over time against the design capacity,
// at most a few hundred points whatever the number of readings; empty without a usable reading. Colours
// come from the page's CSS, so it follows light, dark and print.
[[nodiscard]] QString historyChart(const BatteryHistory& history, const QString& title);

} // namespace ampora
