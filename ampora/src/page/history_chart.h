#pragma once

#include "l10n/number_format.h"
#include "logic/history/capacity_history.h"

#include <QString>

namespace ampora {

// The capacity history as an inline SVG chart: full-charge capacity over time against the design capacity,
// at most a few hundred points whatever the number of readings; empty without a usable reading. Colours
// come from the page's CSS, so it follows light, dark and print.
// `units` name the axis's unit in the page's language.
[[nodiscard]] QString historyChart(const BatteryHistory& history, const QString& title,
                                   const FormatStrings& units = formatStringsEn);

} // namespace ampora
