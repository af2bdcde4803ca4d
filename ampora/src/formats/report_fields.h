#pragma once

#include "logic/models/battery_info.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

// The fields of a report and of each of its batteries, named once for every machine-readable format: JSON
// takes the names as keys, CSV as its header, and each writes the values its own way.
namespace ampora::formats {

// A field's value: absent, a text from the report, a name of ours, a count, a number, a yes or no, or a list
// of names.
using FieldValue =
    std::variant<std::monostate, QString, const char*, std::int64_t, double, bool, std::vector<const char*>>;

template <typename T> [[nodiscard]] FieldValue fieldValue(const std::optional<T>& v)
{
    return v ? FieldValue(*v) : FieldValue();
}

struct ReportField {
    std::string_view name;
    FieldValue (*value)(const BatteryReportData& report);
};

struct BatteryField {
    std::string_view name;
    FieldValue (*value)(const BatteryInfo& battery, const BatteryLimits& limits);
};

// In the order of JSON's keys.
inline constexpr std::array kReportFields{
    ReportField{"productName", [](const BatteryReportData& r) { return fieldValue(r.productName); }},
    ReportField{"computerName", [](const BatteryReportData& r) { return fieldValue(r.computerName); }},
    ReportField{"systemManufacturer",
                [](const BatteryReportData& r) { return fieldValue(r.systemManufacturer); }},
    ReportField{"scanTime", [](const BatteryReportData& r) { return fieldValue(r.scanTime); }},
    ReportField{"reportGuid", [](const BatteryReportData& r) { return fieldValue(r.reportGuid); }},
};

inline constexpr std::array kBatteryFields{
    BatteryField{"manufacturer",
                 [](const BatteryInfo& b, const BatteryLimits&) { return fieldValue(b.manufacturer); }},
    BatteryField{"chemistry",
                 [](const BatteryInfo& b, const BatteryLimits&) { return fieldValue(b.chemistry); }},
    BatteryField{"designCapacity",
                 [](const BatteryInfo& b, const BatteryLimits&) { return fieldValue(b.designCapacity); }},
    BatteryField{"fullChargeCapacity",
                 [](const BatteryInfo& b, const BatteryLimits&) { return fieldValue(b.fullChargeCapacity); }},
    BatteryField{"capacityUnit",
                 [](const BatteryInfo& b, const BatteryLimits&) {
                     return FieldValue(std::in_place_type<const char*>, capacityUnitName(b.capacityUnit));
                 }},
    BatteryField{"cycleCount",
                 [](const BatteryInfo& b, const BatteryLimits&) { return fieldValue(b.cycleCount); }},
    BatteryField{"healthPercent",
                 [](const BatteryInfo& b, const BatteryLimits&) { return fieldValue(b.healthPercent()); }},
    BatteryField{"wearPercent",
                 [](const BatteryInfo& b, const BatteryLimits&) { return fieldValue(b.wearPercent()); }},
    BatteryField{"grade",
                 [](const BatteryInfo& b, const BatteryLimits&) {
                     return FieldValue(std::in_place_type<const char*>,
                                       gradeName(gradeFor(b.healthPercent())));
                 }},
    BatteryField{"serialNumber",
                 [](const BatteryInfo& b, const BatteryLimits&) { return fieldValue(b.serialNumber); }},
    BatteryField{"manufactureDate",
                 [](const BatteryInfo& b, const BatteryLimits&) { return fieldValue(b.manufactureDate); }},
    BatteryField{"relativeCapacity",
                 [](const BatteryInfo& b, const BatteryLimits&) { return FieldValue(b.relativeCapacity); }},
    BatteryField{"flags",
                 [](const BatteryInfo& b, const BatteryLimits& limits) {
                     std::vector<const char*> names;
                     for (const BatteryFlag flag : batteryFlags(b, limits)) {
                         names.push_back(batteryFlagName(flag));
                     }
                     return FieldValue(std::move(names));
                 }},
};

// Where a field of `fields` named `name` stands; naming no field fails the build.
template <typename Fields> consteval std::size_t fieldIndex(const Fields& fields, std::string_view name)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == name) {
            return i;
        }
    }
    throw "no field of that name";
}

} // namespace ampora::formats
