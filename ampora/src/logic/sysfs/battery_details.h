#pragma once

#include "logic/history/capacity_history.h"
#include "logic/models/battery_info.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace ampora {

// One power_supply attribute as the kernel gave it; no value when it was empty or could not be read.
struct SysfsAttribute {
    QString name;
    std::optional<QString> value;
};

// One battery of the page: the figures its card shows and every attribute behind them.
struct BatteryDetails {
    QString supplyName; // the power_supply folder's name, e.g. BAT0
    BatteryInfo info;
    std::vector<SysfsAttribute> attributes;
};

// Everything the detailed battery page shows.
struct BatteryPageData {
    std::optional<QString> productName;
    QDateTime generatedAt; // left out of the page when invalid
    std::vector<BatteryDetails> batteries;
    // This machine's capacity log, one entry per battery; none leaves the history section out.
    std::optional<std::vector<BatteryHistory>> history = std::nullopt;
};

} // namespace ampora
