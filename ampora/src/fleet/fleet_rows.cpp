/*
 * Holds the list of many reports as flat rows, one for each battery, and turns them back into
 * reports when they are written out. Outcomes enter through add, which stops at a bound of rows
 * and remembers that it cut. A view is a filtered and sorted list of row numbers, and the rows
 * themselves stay in the order they were read; only, write and writeSummary take such a view,
 * while summary goes over all rows. Rows of one report point to the same FleetReport, and that
 * pointer tells where one report ends and the next begins.
 */
#include "fleet/fleet_rows.h"

#include "fleet/fleet_columns.h"
#include "formats/summary_writer.h"

#include <QFileInfo>
#include <algorithm>

namespace ampora {
namespace {

[[nodiscard]] bool unreadable(const FleetRow& row)
{
    return row.error.has_value();
}

[[nodiscard]] bool belowLimit(const FleetRow& row, const BatteryLimits& limits)
{
    return row.battery && belowWarning(*row.battery, limits);
}

[[nodiscard]] bool overCycles(const FleetRow& row, const BatteryLimits& limits)
{
    return row.battery && overMaxCycles(*row.battery, limits);
}

// The rows of `view` as the reports they came from, consecutive rows of one report together.
template <typename F> void forEachReport(const std::deque<FleetRow>& rows, const std::vector<int>& view, F f)
{
    std::size_t i = 0;
    // Only neighbours are joined: if sorting put a battery of report B between two of report A, f
    // is called three times, for A, B and A again. Row numbers in the view must belong to `rows`.
    while (i < view.size()) {
        const FleetRow& first = rows[std::size_t(view[i])];
        reports::ReportOutcome outcome{first.report->source, {}};
        if (unreadable(first)) {
            outcome.result = *first.error;
            // An unreadable report has a single row, so one step finishes it.
            ++i;
        } else {
            BatteryReportData data;
            data.computerName = first.report->computerName;
            data.productName = first.report->productName;
            data.systemManufacturer = first.report->systemManufacturer;
            data.scanTime = first.report->scanTime;
            data.reportGuid = first.report->reportGuid;
            // The first row matches itself, so this moves at least one row on and the outer loop
            // comes to an end.
            for (; i < view.size() && rows[std::size_t(view[i])].report == first.report; ++i) {
                // The row of a report without batteries adds none, which gives back the empty list
                // it was made from.
                if (const auto& battery = rows[std::size_t(view[i])].battery) {
                    data.batteries.push_back(*battery);
                }
            }
            outcome.result = std::move(data);
        }
        f(outcome);
    }
}

} // namespace

// An empty name counts as no name, the same test computerOf applies; the two must agree, or the
// file name would be shown for a row that has a name.
bool FleetRows::namesComputer(const FleetRow& row)
{
    return (row.report->computerName && !row.report->computerName->isEmpty()) ||
           (row.report->productName && !row.report->productName->isEmpty());
}

QString FleetRows::computerOf(const FleetRow& row)
{
    if (row.report->computerName && !row.report->computerName->isEmpty()) {
        return *row.report->computerName;
    }
    if (row.report->productName && !row.report->productName->isEmpty()) {
        return *row.report->productName;
    }
    // The file's name, not its path: in a folder of such reports every path begins the same.
    return QFileInfo(row.report->source).fileName();
}

// Must agree with what add appends when there is room: three batteries make 3 rows, while an
// unreadable report or one without batteries still makes 1. The reading thread counts with it to
// know when to stop.
std::size_t FleetRows::rowsOf(const reports::ReportOutcome& outcome)
{
    const auto* data = std::get_if<BatteryReportData>(&outcome.result);
    return data ? std::max<std::size_t>(1, data->batteries.size()) : 1;
}

FleetRows FleetRows::only(const std::vector<int>& view) const
{
    FleetRows taken(view.size());
    for (const int i : view) {
        // Copied rows keep pointing to the same FleetReport, so grouping by report works in the
        // new list as well.
        taken.rows_.push_back(rows_[std::size_t(i)]);
    }
    return taken;
}

void FleetRows::add(const reports::ReportOutcome& outcome)
{
    // A full list takes nothing more, not even the single row of an unreadable report, and notes
    // that something was left out.
    if (rows_.size() >= maxRows_) {
        cut_ = true;
        return;
    }
    auto report = std::make_shared<FleetReport>();
    report->source = outcome.source;
    if (const auto* error = std::get_if<ReadFailure>(&outcome.result)) {
        rows_.push_back(FleetRow{std::move(report), std::nullopt, *error});
        return;
    }
    const auto& data = std::get<BatteryReportData>(outcome.result);
    report->computerName = data.computerName;
    report->productName = data.productName;
    report->systemManufacturer = data.systemManufacturer;
    report->scanTime = data.scanTime;
    report->reportGuid = data.reportGuid;
    if (data.batteries.empty()) {
        rows_.push_back(FleetRow{std::move(report), std::nullopt, std::nullopt});
        return;
    }
    // At least 1, as a full list has returned above. With a bound of 10 and 8 rows held, a report
    // of 3 batteries has room for 2; it is cut and cut_ is set, which later reports never unset.
    const std::size_t room = maxRows_ - rows_.size();
    const std::size_t kept = std::min(room, data.batteries.size());
    cut_ = cut_ || kept < data.batteries.size();
    // One object for all rows of the report: forEachReport and summary compare this pointer, so a
    // copy for each row would split the report into several.
    const std::shared_ptr<const FleetReport> shared = std::move(report);
    for (std::size_t i = 0; i < kept; ++i) {
        rows_.push_back(FleetRow{shared, data.batteries[i], std::nullopt});
    }
}

bool FleetRows::keeps(const FleetRow& row, const FleetFilter& filter, const BatteryLimits& limits)
{
    // The kinds ticked widen the choice and the search then narrows it: with belowThreshold and
    // unreadable both set, a row passes by either, but must also match the search. With no kind
    // set, only the search decides.
    const bool anyKind = filter.belowThreshold || filter.overCycleLimit || filter.unreadable;
    if (anyKind &&
        !((filter.belowThreshold && belowLimit(row, limits)) ||
          (filter.overCycleLimit && overCycles(row, limits)) || (filter.unreadable && unreadable(row)))) {
        return false;
    }
    const QString search = filter.search.trimmed();
    return search.isEmpty() || computerOf(row).contains(search, Qt::CaseInsensitive) ||
           (row.battery && row.battery->model && row.battery->model->contains(search, Qt::CaseInsensitive));
}

std::vector<int> FleetRows::view(FleetColumn column, bool ascending, const FleetFilter& filter,
                                 const BatteryLimits& limits) const
{
    std::vector<int> kept;
    kept.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (keeps(rows_[i], filter, limits)) {
            kept.push_back(int(i));
        }
    }
    // Keys are worked out once for each kept row, not at each comparison, and are stored by row
    // number because the sort moves the entries of `kept`.
    std::vector<FleetSortKey> keys(rows_.size());
    for (const int i : kept) {
        keys[std::size_t(i)] = fleetColumn(column).sortKey(rows_[std::size_t(i)], limits);
    }
    // Stable, so rows with equal keys stay in the order they were read.
    std::stable_sort(kept.begin(), kept.end(), [&](int a, int b) {
        const FleetSortKey& ka = keys[std::size_t(a)];
        const FleetSortKey& kb = keys[std::size_t(b)];
        const bool noA = std::holds_alternative<std::monostate>(ka);
        const bool noB = std::holds_alternative<std::monostate>(kb);
        // Decided before the direction is looked at, which keeps rows without a key last both
        // ways. Two such rows count as equal, since neither comes before the other.
        if (noA || noB) {
            return !noA && noB;
        }
        // Descending swaps the operands instead of negating the result; a negation would put each
        // of two equal keys before the other, which std::stable_sort does not allow.
        return ascending ? ka < kb : kb < ka;
    });
    return kept;
}

formats::FleetSummary FleetRows::summary(const BatteryLimits& limits) const
{
    formats::FleetSummaryTally tally(limits, formats::FleetSummaryTally::Grouping::whole);
    // A report's rows are added together, so a report begins where the report changes.
    const FleetReport* report = nullptr;
    // Relies on a report's rows standing together, as add leaves them. The report is announced to
    // the tally before its batteries, and one without a battery is still counted.
    for (const FleetRow& row : rows_) {
        if (row.report.get() != report) {
            report = row.report.get();
            tally.addReport(!unreadable(row));
        }
        if (row.battery) {
            tally.addBattery(*row.battery, report->source, report->computerName, report->productName);
        }
    }
    return std::move(tally).finish();
}

void FleetRows::write(const std::vector<int>& view, formats::OutputFormat format, const BatteryLimits& limits,
                      std::ostream& out) const
{
    const std::unique_ptr<formats::ReportWriter> writer =
        formats::makeReportWriter(format, out, {}, std::nullopt, limits);
    // begin and end frame the output even when the view is empty.
    writer->begin();
    forEachReport(rows_, view, [&](const reports::ReportOutcome& outcome) { writer->write(outcome); });
    writer->end();
}

// Summarizes only the rows in the view, through a writer fed in the same way as in write.
void FleetRows::writeSummary(const std::vector<int>& view, formats::OutputFormat format,
                             const BatteryLimits& limits, std::ostream& out) const
{
    const std::unique_ptr<formats::ReportWriter> writer = formats::makeSummaryWriter(format, out, limits);
    writer->begin();
    forEachReport(rows_, view, [&](const reports::ReportOutcome& outcome) { writer->write(outcome); });
    writer->end();
}

} // namespace ampora
