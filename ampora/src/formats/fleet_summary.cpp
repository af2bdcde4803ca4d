#include "formats/fleet_summary.h"

#include "reports/terminal_text.h"

#include <algorithm>

namespace ampora::formats {
namespace {

using reports::CutAt;
using reports::fitToWidth;

[[nodiscard]] const std::optional<QString>& present(const std::optional<QString>& a,
                                                    const std::optional<QString>& b)
{
    return a && !a->isEmpty() ? a : b;
}

// Columns kept of a group's name and of its worst machine.
constexpr qsizetype kMaxKeptWidth = 200;

} // namespace

std::optional<double> SummaryGroup::median() const
{
    const std::size_t n = healths.size();
    if (n == 0) {
        return std::nullopt;
    }
    return n % 2 == 1 ? healths[n / 2] : (healths[n / 2 - 1] + healths[n / 2]) / 2.0;
}

std::int64_t FleetSummary::batteries() const
{
    std::int64_t count = 0;
    for (const SummaryGroup& g : groups) {
        count += g.batteries;
    }
    return count;
}

void FleetSummaryTally::add(const reports::ReportOutcome& report)
{
    const auto* data = std::get_if<BatteryReportData>(&report.result);
    addReport(data != nullptr);
    if (data) {
        for (const BatteryInfo& b : data->batteries) {
            addBattery(b, report.source, data->computerName, data->productName);
        }
    }
}

void FleetSummaryTally::addBattery(const BatteryInfo& b, const QString& source,
                                   const std::optional<QString>& computerName,
                                   const std::optional<QString>& productName)
{
    std::optional<QString> name;
    if (grouping_ == Grouping::byProduct) {
        // One machine's product name says little about its batteries; their models tell them apart. A
        // report's battery Id is no product: a report without a product name goes to the group without a
        // name.
        const std::optional<QString>& named =
            source == reports::kThisMachineSource ? present(b.model, productName) : productName;
        // What a group keeps is cut to a size that still names it, whatever a report puts there: names
        // that agree that far share a group.
        if (named && !named->isEmpty()) {
            name = fitToWidth(*named, kMaxKeptWidth, CutAt::end);
        }
    }
    SummaryGroup& g = groupNamed(name);
    ++g.batteries;
    g.belowThreshold += belowWarning(b, limits_) ? 1 : 0;
    g.overMaxCycles += overMaxCycles(b, limits_) ? 1 : 0;
    if (const auto health = b.healthPercent()) {
        g.healths.push_back(*health);
        // The first of the lowest is the worst machine.
        if (!g.lowest || *health < *g.lowest) {
            g.lowest = health;
            g.worstMachine = computerName && !computerName->isEmpty()
                                 ? fitToWidth(*computerName, kMaxKeptWidth, CutAt::end)
                                 : fitToWidth(source, kMaxKeptWidth, CutAt::middle);
        }
    }
}

FleetSummary FleetSummaryTally::finish() &&
{
    for (SummaryGroup& g : summary_.groups) {
        std::sort(g.healths.begin(), g.healths.end());
    }
    return std::move(summary_);
}

SummaryGroup& FleetSummaryTally::groupNamed(const std::optional<QString>& name)
{
    std::vector<SummaryGroup>& groups = summary_.groups;
    if (!name) {
        if (!unnamed_) {
            unnamed_ = groups.size();
            groups.push_back(SummaryGroup{});
        }
        return groups[*unnamed_];
    }
    const auto [it, added] = index_.try_emplace(*name, groups.size());
    if (added) {
        groups.push_back(SummaryGroup{.name = name});
    }
    return groups[it->second];
}

} // namespace ampora::formats
