#pragma once

#include "logic/models/battery_info.h"

#include <array>
#include <optional>
#include <string>

namespace ampora {

// A battery's facts as the report writes them, each the text of its Battery element's first direct child of
// that name; absent when there was none.
struct PendingBattery {
    enum Field {
        kId,
        kManufacturer,
        kSerialNumber,
        kChemistry,
        kDesignCapacity,
        kFullChargeCapacity,
        kCycleCount,
        kManufactureDate,
        kRelativeCapacity,
        kFieldCount
    };
    static constexpr std::array<const char*, kFieldCount> kNames = {
        "Id",         "Manufacturer",    "SerialNumber",
        "Chemistry",  "DesignCapacity",  "FullChargeCapacity",
        "CycleCount", "ManufactureDate", "RelativeCapacity",
    };

    std::array<std::optional<std::string>, kFieldCount> fields;
};

// The report's own facts, each from the first element of its name anywhere in the report.
struct PendingReport {
    enum Field {
        kProductName,
        kComputerName,
        kSystemManufacturer,
        kScanTime,
        kLocalScanTime,
        kReportGuid,
        kFieldCount
    };
    static constexpr std::array<const char*, kFieldCount> kNames = {
        "SystemProductName", "ComputerName", "SystemManufacturer", "ScanTime", "LocalScanTime", "ReportGuid",
    };

    std::array<std::optional<std::string>, kFieldCount> fields;
};

// The battery as the model holds it, from a report made in `readYear`; absent when its Id is missing or
// blank.
[[nodiscard]] std::optional<BatteryInfo> batteryInfo(const PendingBattery& battery, int readYear);

// Fills in the report's own facts; the batteries and the history are the caller's.
void readReportFacts(const PendingReport& report, BatteryReportData& data);

} // namespace ampora
