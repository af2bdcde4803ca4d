#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace ampora {

// What a battery's capacities count: energy, or charge where the firmware gives no voltage to convert it.
enum class CapacityUnit { mWh, mAh };

// One reading of a battery's capacities at a moment: an entry of the report's own history, or a line of
// Ampora's log.
struct CapacitySample {
    QDateTime time; // UTC; for a report's history entry, the end of its period
    std::optional<std::int64_t> designCapacity;
    std::optional<std::int64_t> fullChargeCapacity;
    std::optional<std::int64_t> cycleCount;
    CapacityUnit capacityUnit = CapacityUnit::mWh;

    // Full-charge capacity as a share of design capacity, as BatteryInfo gives it.
    [[nodiscard]] std::optional<double> healthPercent() const;

    friend bool operator==(const CapacitySample&, const CapacitySample&) = default;
};

// The readings of one battery, oldest first.
struct BatteryHistory {
    // The battery key (serial, model and design capacity) from Ampora's log; none for a report's history,
    // whose entries carry no battery id.
    std::optional<QString> battery;
    std::vector<CapacitySample> samples;
    // A report's history on a machine with more than one battery describes their sum.
    bool coversSeveralBatteries = false;
    // When the history was read: the report's scan time, or the moment the log was read. A reading dated
    // more than a day after it is a clock's error, left out of the fit and the chart; none when unknown.
    QDateTime asOf = {};

    friend bool operator==(const BatteryHistory&, const BatteryHistory&) = default;
};

} // namespace ampora
