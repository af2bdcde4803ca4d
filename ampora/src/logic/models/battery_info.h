#pragma once

#include "logic/models/capacity_sample.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ampora {

// Health grades in the order the card maps to labels and colours.
enum class HealthGrade { excellent, good, worn, replace, unknown };

// Beyond these no battery a laptop or tablet carries goes: a figure past one is a fault of its report, shown
// as read but never taken for the battery's. 10 kWh is a hundred times the largest pack a laptop may take on
// a plane.
inline constexpr std::int64_t kMostRealMwh = 10'000'000;
// The same energy at 3 V, the lowest a lithium cell is built to run at.
inline constexpr std::int64_t kMostRealMah = kMostRealMwh / 3;
// Relative units have no scale to bound them; the driver's 32-bit field does, its top value meaning unknown.
inline constexpr std::int64_t kMostRelativeUnits = 0xFFFF'FFFE;
// 270 years of a full cycle a day; the longest-lived cells are rated for a tenth of it.
inline constexpr std::int64_t kMostRealCycles = 100'000;

// The largest capacity a battery counting in `unit` can have; in relative units, the most a driver gives.
[[nodiscard]] std::int64_t mostRealCapacity(CapacityUnit unit, bool relative = false);

// No battery whose gauge gives a manufacture date was made before 1990, nor after the year it was read in.
inline constexpr std::int64_t kFirstManufactureYear = 1990;
[[nodiscard]] bool possibleManufactureYear(std::int64_t year, int readYear);

// A figure of a battery that is read from a text.
enum class Figure { designCapacity, fullChargeCapacity, cycleCount };

// The texts a battery's figures were read from, where one held more than digits and the space around them
// ("-54002", "4.02"), as the notes quote them. Most batteries have none, so a row of the list pays one
// pointer for them.
class FigureTexts {
public:
    // Longer texts are cut to this many characters and "…", so that a hostile one costs little anywhere.
    static constexpr qsizetype kMaxChars = 32;

    // What to keep of a figure's trimmed text: nothing when it is ASCII digits alone, else the text, cut.
    [[nodiscard]] static std::optional<QString> worthNoting(QStringView text);

    [[nodiscard]] const std::optional<QString>& operator[](Figure figure) const;
    void set(Figure figure, std::optional<QString> text);

    friend bool operator==(const FigureTexts& a, const FigureTexts& b);

private:
    using Texts = std::array<std::optional<QString>, 3>;
    std::shared_ptr<const Texts> texts_;
};

// What a battery was doing when it was read. notCharging: on mains, holding its level (often at a limit).
enum class ChargeStatus { unknown, charging, discharging, full, notCharging };

// One battery as the report describes it; capacities in `capacityUnit`, mWh unless the source counts charge.
struct BatteryInfo {
    std::optional<QString> manufacturer;
    std::optional<QString> chemistry;
    std::optional<std::int64_t> designCapacity;
    std::optional<std::int64_t> fullChargeCapacity;
    std::optional<std::int64_t> cycleCount;
    CapacityUnit capacityUnit = CapacityUnit::mWh;
    // What tells this battery from another: the report's SerialNumber and Id, the kernel's serial_number and
    // model_name.
    std::optional<QString> serialNumber = std::nullopt;
    std::optional<QString> model = std::nullopt;
    std::optional<QString> manufactureDate = std::nullopt; // as the report gives it; often empty
    // Linux: the power_supply folder the battery sits in (BAT0, BAT1), telling two alike apart.
    std::optional<QString> slot = std::nullopt;
    // The report's RelativeCapacity: the firmware counts in relative units, not mWh.
    bool relativeCapacity = false;
    // Linux: the charge end threshold (charge_control_end_threshold or charge_stop_threshold), in %.
    std::optional<std::int64_t> chargeEndThreshold = std::nullopt;
    // The moment of the read: the charge level in % and what the battery was doing. A report file has
    // neither; the system gives them.
    std::optional<int> chargePercent = std::nullopt;
    ChargeStatus chargeStatus = ChargeStatus::unknown;
    // What the figures were read from, where that was more than a plain number.
    FigureTexts readFrom = {};

    // Whether a capacity is more than any battery holds, in this battery's unit.
    [[nodiscard]] bool beyondAnyBattery(std::int64_t capacity) const;
    // Full-charge capacity as a share of design capacity, clamped to 0–100; none when either capacity is
    // beyond any battery.
    [[nodiscard]] std::optional<double> healthPercent() const;
    [[nodiscard]] std::optional<double> wearPercent() const;

    friend bool operator==(const BatteryInfo&, const BatteryInfo&) = default;
};

struct BatteryReportData {
    std::vector<BatteryInfo> batteries;
    std::optional<QString> productName;
    // The report's own capacity history, one entry per battery since each battery change, oldest first.
    std::vector<BatteryHistory> history = {};
    // What tells one report from another, as the report gives them; a machine read directly has none.
    std::optional<QString> computerName = std::nullopt;
    std::optional<QString> systemManufacturer = std::nullopt;
    // When the report was made: ISO 8601 in UTC ("…Z") from ScanTime, else the local LocalScanTime.
    std::optional<QString> scanTime = std::nullopt;
    std::optional<QString> reportGuid = std::nullopt;
    // Whether the machine ran on mains power when it was read; unknown for a report file.
    std::optional<bool> onMains = std::nullopt;

    [[nodiscard]] bool hasBatteries() const { return !batteries.empty(); }

    friend bool operator==(const BatteryReportData&, const BatteryReportData&) = default;
};

// The data without what changes from minute to minute (charge levels, charge states, mains), to tell a
// new read that only moved those from one that changed the batteries.
[[nodiscard]] BatteryReportData withoutMomentaryFigures(BatteryReportData data);

// Why a battery's numbers should be read with care, or that it is past a limit the user set.
enum class BatteryFlag {
    clampedOverDesign, // full charge above design: health shown as 100
    cyclesUnknown,     // no cycle count, or 0
    designMissing,
    designImplausible,     // more than any battery holds: no health
    fullChargeImplausible, // likewise
    fullChargeZero,        // a dead battery, or a gauge that was not read
    cyclesImplausible,     // more than any battery lives to; the count is kept
    designDigitsOnly,      // read from a text that held more than digits: the digits alone
    fullChargeDigitsOnly,
    cyclesDigitsOnly,
    relativeCapacity,
    capacityInMah,
    chargeLimitActive, // charging ends below 100 %
    belowThreshold,
    overMaxCycles,
};

// The limits of --warn-below and --max-cycles; a battery past either is flagged.
struct BatteryLimits {
    std::optional<double> warnBelowPercent;
    std::optional<std::int64_t> maxCycles;
};

// The one rule for a limit as people type it, on the command line and in the window alike. A warning level:
// digits, maybe a point and more digits, from 0 to 100; no sign, no exponent. `comma` takes a comma for the
// point too, where a field speaks a language that writes one.
[[nodiscard]] std::optional<double> warnBelowFrom(QStringView text, bool comma = false);
// A cycle limit: digits only, as large as a 64-bit count holds.
[[nodiscard]] std::optional<std::int64_t> maxCyclesFrom(QStringView text);

// The battery's flags in the enum's order.
[[nodiscard]] std::vector<BatteryFlag> batteryFlags(const BatteryInfo& battery, const BatteryLimits& limits);

// The flag's name as scripts see it ("clampedOverDesign", …).
[[nodiscard]] const char* batteryFlagName(BatteryFlag flag);

// Each limit alone: the health under the warning level, the cycles over their most.
[[nodiscard]] bool belowWarning(const BatteryInfo& battery, const BatteryLimits& limits);
[[nodiscard]] bool overMaxCycles(const BatteryInfo& battery, const BatteryLimits& limits);
// True when the battery is past either limit.
[[nodiscard]] bool pastLimits(const BatteryInfo& battery, const BatteryLimits& limits);

[[nodiscard]] HealthGrade gradeFor(std::optional<double> healthPercent);

// The grade's label from any text table that names the five grades (gradeExcellent … gradeUnknown).
template <typename Texts> [[nodiscard]] const auto& gradeLabel(const Texts& t, HealthGrade grade)
{
    switch (grade) {
    case HealthGrade::excellent:
        return t.gradeExcellent;
    case HealthGrade::good:
        return t.gradeGood;
    case HealthGrade::worn:
        return t.gradeWorn;
    case HealthGrade::replace:
        return t.gradeReplace;
    case HealthGrade::unknown:
        break;
    }
    return t.gradeUnknown;
}

// The grade's name as scripts see it ("excellent", …, "unknown").
[[nodiscard]] const char* gradeName(HealthGrade grade);

// "mWh" or "mAh", as every output writes it.
[[nodiscard]] const char* capacityUnitName(CapacityUnit unit);

// Digits grouped in threes by U+202F, e.g. "57 000"; no unit.
[[nodiscard]] QString formatMwh(std::int64_t value);

} // namespace ampora
