#pragma once

#include "logic/history/capacity_history.h"

#include <QDateTime>
#include <vector>

namespace ampora {

// What one card charts: its battery's readings since it was last changed, and what the fit makes of them.
// No readings at all: nothing is known of its past yet.
struct BatteryStory {
    HistoryAnalysis analysis;
    // The report's history sums all the machine's batteries; it is told on the first card only.
    bool coversSeveralBatteries = false;
};

// One story per battery of `data`, in its order. This machine's log is matched by battery key; a report's
// own history (its entries carry no key) goes to the first battery, the latest of them being since the
// last change. The figures shown, read at `readAt` (the report's scan time where it has one), end the
// history unless a reading of that UTC day is in it already, so the chart always reaches the card's
// numbers.
[[nodiscard]] std::vector<BatteryStory> batteryStories(const BatteryReportData& data,
                                                       const std::vector<BatteryHistory>& histories,
                                                       const QDateTime& readAt);

} // namespace ampora
