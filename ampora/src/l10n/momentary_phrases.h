#pragma once

#include "l10n/app_strings.h"
#include "l10n/number_format.h"
#include "logic/models/battery_info.h"

#include <QString>
#include <optional>

namespace ampora {

// The line of what a battery is doing as it was read: "82 % · Charging", "100 % · Fully charged ·
// Plugged in", "Plugged in"; empty when nothing of it is known (a report file).
[[nodiscard]] QString momentaryLine(const AppExtraStrings& strings, const NumberFormat& numbers,
                                    const BatteryInfo& battery, std::optional<bool> onMains);

// How long ago the figures were read: "Read just now", "Read 3 minutes ago", "Read 2 hours ago"; a clock
// that went back reads as just now.
[[nodiscard]] QString readAgo(const AppExtraStrings& strings, const NumberFormat& numbers, qint64 seconds);

// Seconds from `seconds` after the read until readAgo says something else.
[[nodiscard]] qint64 secondsUntilReadAgoChanges(qint64 seconds);

} // namespace ampora
