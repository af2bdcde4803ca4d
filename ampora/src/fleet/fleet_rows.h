#pragma once

#include "formats/fleet_summary.h"
#include "formats/report_writer.h"
#include "logic/models/battery_info.h"
#include "logic/models/read_failure.h"

#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace ampora {

// What a report says of the machine it came from, shared by the rows of its batteries.
struct FleetReport {
    QString source;
    std::optional<QString> computerName;
    std::optional<QString> productName;
    std::optional<QString> systemManufacturer;
    std::optional<QString> scanTime;
    std::optional<QString> reportGuid;
};

// One row of the fleet: a battery of a report, or a report without one (unreadable, or listing none).
struct FleetRow {
    std::shared_ptr<const FleetReport> report;
    std::optional<BatteryInfo> battery; // none: see error
    std::optional<ReadFailure> error;   // why the report could not be read, worded where it is shown
};

enum class FleetColumn {
    computer,
    model,
    battery,
    health,
    wear,
    cycles,
    designCapacity,
    fullChargeCapacity,
    scanTime,
    notes, // the battery's flags, those past a limit first; a reason where it could not be read
};
inline constexpr int kFleetColumnCount = int(FleetColumn::notes) + 1;

// Which rows the view keeps: any of the checked kinds (none checked keeps every kind), whose computer or
// model holds the search text (in any case).
struct FleetFilter {
    bool belowThreshold = false;
    bool overCycleLimit = false;
    bool unreadable = false;
    QString search = {};
};

// The fleet as read so far, in the order of reading, up to a number of rows; rows are kept, reports'
// histories are not, so memory grows only with the rows, and no further than the bound.
class FleetRows {
public:
    // Rows kept at most: more than the largest fleets such a list serves, while memory and the time of a
    // sort stay bounded whatever a folder holds. The command reads past it.
    static constexpr std::size_t kMaxRows = 200'000;

    explicit FleetRows(std::size_t maxRows = kMaxRows) : maxRows_(maxRows) {}

    // Adds the outcome's rows as far as the bound: a report whose batteries cross it is cut there.
    void add(const reports::ReportOutcome& outcome);
    void clear()
    {
        rows_.clear();
        cut_ = false;
    }

    [[nodiscard]] const std::deque<FleetRow>& rows() const { return rows_; }
    [[nodiscard]] std::size_t size() const { return rows_.size(); }
    [[nodiscard]] std::size_t maxRows() const { return maxRows_; }
    // Whether rows were left out at the bound.
    [[nodiscard]] bool cut() const { return cut_; }
    // The rows of `view`, in its order, as rows of their own: what an export writes from another thread
    // while the list goes on reading, sorting or starting again. The texts are shared, not copied.
    [[nodiscard]] FleetRows only(const std::vector<int>& view) const;
    // The rows an outcome makes: one a battery, one for a report that could not be read or lists none.
    [[nodiscard]] static std::size_t rowsOf(const reports::ReportOutcome& outcome);

    // The indexes of the rows `filter` keeps, sorted by `column` (unknown values last whichever the
    // direction; ties in the order of reading).
    [[nodiscard]] std::vector<int> view(FleetColumn column, bool ascending, const FleetFilter& filter,
                                        const BatteryLimits& limits) const;
    // The whole fleet as one group, counted as `ampora --summary` counts each of its groups.
    [[nodiscard]] formats::FleetSummary summary(const BatteryLimits& limits) const;
    // Whether `filter` keeps the row.
    [[nodiscard]] static bool keeps(const FleetRow& row, const FleetFilter& filter,
                                    const BatteryLimits& limits);

    // The rows of `view`, in its order, through the command's own writers: the same columns, formula
    // guard and escaping as `ampora --csv` or `--json`; a report's batteries that stay next to each other
    // stay one report.
    void write(const std::vector<int>& view, formats::OutputFormat format, const BatteryLimits& limits,
               std::ostream& out) const;
    // The summary by model of the rows of `view`, as `ampora --summary` writes it.
    void writeSummary(const std::vector<int>& view, formats::OutputFormat format, const BatteryLimits& limits,
                      std::ostream& out) const;

    // The computer a row names: the report's computer, else its product, else its file's name.
    [[nodiscard]] static QString computerOf(const FleetRow& row);
    // Whether the report names its computer or its product; else computerOf() is its file's name.
    [[nodiscard]] static bool namesComputer(const FleetRow& row);

private:
    // A deque, not a vector: it grows without copying its rows or keeping room to spare, where each growth of
    // a vector held the rows twice over for a moment and could leave half of its room empty.
    std::deque<FleetRow> rows_;
    std::size_t maxRows_;
    bool cut_ = false;
};

} // namespace ampora
