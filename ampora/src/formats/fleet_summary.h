#pragma once

#include "logic/models/battery_info.h"
#include "reports/report_outcome.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ampora::formats {

// A group of batteries as a summary counts them.
struct SummaryGroup {
    std::optional<QString> name; // none for the batteries whose reports name no product
    std::int64_t batteries = 0;
    std::vector<double> healths = {}; // the known ones, sorted once the summary is finished
    std::int64_t belowThreshold = 0;
    std::int64_t overMaxCycles = 0;
    std::optional<double> lowest = std::nullopt;
    QString worstMachine = {}; // where `lowest` was read: its computer name, else its source

    // The middle of the sorted healths, the mean of the two middle ones for an even count.
    [[nodiscard]] std::optional<double> median() const;
};

// Batteries in groups, and how many reports were read and not.
struct FleetSummary {
    std::vector<SummaryGroup> groups; // in the order of their first battery
    std::int64_t reportsRead = 0;
    std::int64_t reportsUnreadable = 0;

    [[nodiscard]] std::int64_t batteries() const;
};

// Counts reports into a FleetSummary as they come; holds one health per battery, nothing per report. The
// command's summary groups by product; the window's list sums the whole fleet up as one group.
class FleetSummaryTally {
public:
    enum class Grouping {
        byProduct, // a report's batteries by its product name, this machine's by their model
        whole,     // every battery in one group without a name
    };

    explicit FleetSummaryTally(BatteryLimits limits, Grouping grouping = Grouping::byProduct)
        : limits_(limits), grouping_(grouping)
    {}

    void add(const reports::ReportOutcome& report);

    // The same for a report kept in parts, as the list keeps it: once per report, then each battery.
    void addReport(bool readable) { ++(readable ? summary_.reportsRead : summary_.reportsUnreadable); }
    void addBattery(const BatteryInfo& battery, const QString& source,
                    const std::optional<QString>& computerName, const std::optional<QString>& productName);

    // The summary, each group's healths sorted.
    [[nodiscard]] FleetSummary finish() &&;

    [[nodiscard]] const BatteryLimits& limits() const { return limits_; }

private:
    SummaryGroup& groupNamed(const std::optional<QString>& name);

    BatteryLimits limits_;
    Grouping grouping_;
    FleetSummary summary_;
    std::unordered_map<QString, std::size_t> index_;
    std::optional<std::size_t> unnamed_;
};

} // namespace ampora::formats
