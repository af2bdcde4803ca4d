/*
 * Writes battery reports as CSV in two shapes: a row per battery, and a row per reading of a
 * battery's capacity history. Each shape has a constexpr table of columns that pair a heading with
 * a way to draw a cell from a line struct. begin() writes the headings and write() fills lines for
 * writeCells(), both from the same table, so they stay aligned. begin() has to come once before
 * the first write(); neither writer checks it. The line structs borrow what they point at, so each
 * row is written while its report, error text and analysis still live.
 */
#include "formats/csv_text.h"
#include "formats/report_fields.h"
#include "formats/writers.h"
#include "logic/models/battery_figures.h"
#include "reports/read_reasons.h"

#include <array>

namespace ampora::formats {
namespace {

// One row: each column's cell of what the row is drawn from.
template <typename Columns, typename From>
void writeCells(std::ostream& out, const Columns& columns, const From& from)
{
    std::vector<std::string> cells;
    cells.reserve(columns.size());
    for (const auto& column : columns) {
        cells.push_back(column.value(from));
    }
    writeCsvRow(out, cells);
}

// RFC 4180 rows, with text that a spreadsheet would run kept as text.
[[nodiscard]] std::string text(const QString& v)
{
    return csvText(v);
}

[[nodiscard]] std::string text(const std::optional<QString>& v)
{
    return v ? text(*v) : std::string();
}

// An absent number gives an empty cell, so a known zero, written as 0, stays apart from it.
[[nodiscard]] std::string integer(const std::optional<std::int64_t>& v)
{
    return v ? std::to_string(*v) : std::string();
}

[[nodiscard]] std::string real(const std::optional<double>& v)
{
    return exactNumber(v);
}

[[nodiscard]] std::string isoDate(const QDate& date)
{
    return utf8(date.toString(Qt::ISODate));
}

// What a row of a report is drawn from: the report (none when it could not be read) and one of its
// batteries (none on the row of a report without one).
struct CsvLine {
    // Borrowed, and filled by position in CsvWriter::write(): a change in the order of these
    // members has to be followed there.
    const QString& source;
    const QString* error;
    const BatteryReportData* report;
    const BatteryInfo* battery;
    const BatteryLimits& limits;
};

// Picks the text by the exact type the value holds. Only a QString passes through csvText(); a
// number must not, or -5 would become '-5 and be read as text. A further alternative of FieldValue
// without its own branch falls to the last one, which takes it for a range of const char*.
[[nodiscard]] std::string csv(const FieldValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, QString>) {
                return csvText(v);
            } else if constexpr (std::is_same_v<T, const char*>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, double>) {
                return exactNumber(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else {
                // Several names share one cell, parted by single spaces: "a" and "b" give "a b",
                // and an empty range gives an empty cell.
                std::string names;
                for (const char* name : v) {
                    names += names.empty() ? "" : " ";
                    names += name;
                }
                return names;
            }
        },
        value);
}

// A column of the report CSV: the source, the error, or a field of the report or of a battery, by name.
struct CsvColumn {
    enum class From { source, error, report, battery };
    From from;
    // An index into kReportFields or kBatteryFields, as `from` decides; unused for the source and
    // the error.
    std::size_t field = 0;

    // The name is turned into an index at compile time, so drawing a cell needs no search by name.
    static consteval CsvColumn report(std::string_view name)
    {
        return {From::report, fieldIndex(kReportFields, name)};
    }
    static consteval CsvColumn battery(std::string_view name)
    {
        return {From::battery, fieldIndex(kBatteryFields, name)};
    }

    [[nodiscard]] std::string_view heading() const
    {
        switch (from) {
        case From::source:
            return "source";
        case From::error:
            return "error";
        case From::report:
            return kReportFields[field].name;
        case From::battery:
            break;
        }
        return kBatteryFields[field].name;
    }

    // Gives an empty cell where the line lacks what the column reads: the row of an unreadable
    // report has just its source and error, that of a report without batteries its source and
    // report fields.
    [[nodiscard]] std::string value(const CsvLine& line) const
    {
        switch (from) {
        case From::source:
            return csvText(line.source);
        case From::error:
            return line.error ? csvText(*line.error) : std::string();
        case From::report:
            return line.report ? csv(kReportFields[field].value(*line.report)) : std::string();
        case From::battery:
            break;
        }
        return line.battery ? csv(kBatteryFields[field].value(*line.battery, line.limits)) : std::string();
    }
};

// The later columns came later; they follow "error" so that the first ones keep their places.
constexpr std::array kCsvColumns{
    CsvColumn{CsvColumn::From::source},
    CsvColumn::report("productName"),
    CsvColumn::battery("manufacturer"),
    CsvColumn::battery("chemistry"),
    CsvColumn::battery("designCapacity"),
    CsvColumn::battery("fullChargeCapacity"),
    CsvColumn::battery("capacityUnit"),
    CsvColumn::battery("cycleCount"),
    CsvColumn::battery("healthPercent"),
    CsvColumn::battery("wearPercent"),
    CsvColumn::battery("grade"),
    CsvColumn{CsvColumn::From::error},
    CsvColumn::report("computerName"),
    CsvColumn::report("systemManufacturer"),
    CsvColumn::report("scanTime"),
    CsvColumn::report("reportGuid"),
    CsvColumn::battery("serialNumber"),
    CsvColumn::battery("manufactureDate"),
    CsvColumn::battery("relativeCapacity"),
    CsvColumn::battery("flags"),
};

class CsvWriter final : public ReportWriter {
public:
    CsvWriter(std::ostream& out, BatteryLimits limits) : out_(out), limits_(limits) {}

    void begin() override
    {
        std::vector<std::string> headings;
        for (const CsvColumn& column : kCsvColumns) {
            headings.emplace_back(column.heading());
        }
        writeCsvRow(out_, headings);
    }

    void write(const ReportOutcome& report) override
    {
        if (const auto* failure = std::get_if<ReadFailure>(&report.result)) {
            const QString error = reports::readFailureText(*failure, cliStringsEn);
            line({report.source, &error, nullptr, nullptr, limits_});
            return;
        }
        const auto& data = std::get<BatteryReportData>(report.result);
        if (!data.hasBatteries()) {
            // Kept as a row so that a machine without a battery is not silently missing.
            line({report.source, nullptr, &data, nullptr, limits_});
        }
        // A report with three batteries gives three rows, each repeating the source and the
        // report's fields.
        for (const BatteryInfo& b : data.batteries) {
            line({report.source, nullptr, &data, &b, limits_});
        }
    }

private:
    void line(const CsvLine& from) { writeCells(out_, kCsvColumns, from); }

    // Held by reference: the stream has to outlive the writer, while the limits below are the
    // writer's own copy.
    std::ostream& out_;
    BatteryLimits limits_;
};

// What a row of a history is drawn from: the report's error, or one of its histories with its analysis and
// one of its readings (none on the row of a history without any). A report without history has a row of its
// source alone.
struct HistoryLine {
    // The designated initializers in HistoryCsvWriter::write() have to keep this order of members;
    // those they leave out stay null and make their columns empty.
    const QString& source;
    const QString* error = nullptr;
    const BatteryHistory* history = nullptr;
    const HistoryAnalysis* analysis = nullptr;
    const CapacitySample* sample = nullptr;
};

struct HistoryColumn {
    std::string_view heading;
    // A plain function pointer, so that the table can be constexpr; a lambda converts to it only
    // if it captures nothing and returns std::string exactly.
    std::string (*value)(const HistoryLine& line);
};

// Null without an analysis or without a fit. The pointer leads into the line's analysis and is
// good only as long as that lives.
[[nodiscard]] const HistoryFit* fitOf(const HistoryLine& line)
{
    return line.analysis && line.analysis->fit ? &*line.analysis->fit : nullptr;
}

// The fit's crossing of 80 % or 70 %, when the line has one.
template <std::optional<HealthCrossing> HistoryFit::*Reach>
[[nodiscard]] const HealthCrossing* crossingOf(const HistoryLine& line)
{
    const HistoryFit* fit = fitOf(line);
    return fit && fit->*Reach ? &*(fit->*Reach) : nullptr;
}

// The four columns of one crossing: its date, the earliest and latest date, and the cycles.
// `Reach` is a template argument, not a parameter, because a lambda that captured it would no
// longer convert to HistoryColumn's function pointer.
template <std::optional<HealthCrossing> HistoryFit::*Reach>
[[nodiscard]] constexpr std::array<HistoryColumn, 4>
reachColumns(std::string_view date, std::string_view earliest, std::string_view latest,
             std::string_view cycles)
{
    return {{
        {date,
         [](const HistoryLine& l) {
             return crossingOf<Reach>(l) ? isoDate(crossingOf<Reach>(l)->date) : "";
         }},
        {earliest,
         [](const HistoryLine& l) {
             return crossingOf<Reach>(l) ? isoDate(crossingOf<Reach>(l)->earliest) : "";
         }},
        {latest,
         [](const HistoryLine& l) {
             return crossingOf<Reach>(l) ? isoDate(crossingOf<Reach>(l)->latest) : "";
         }},
        {cycles,
         [](const HistoryLine& l) {
             return crossingOf<Reach>(l) ? integer(crossingOf<Reach>(l)->cycles) : "";
         }},
    }};
}

constexpr std::array kHistoryHead{
    HistoryColumn{"source", [](const HistoryLine& l) { return text(l.source); }},
    HistoryColumn{"battery", [](const HistoryLine& l) { return l.history ? text(l.history->battery) : ""; }},
    HistoryColumn{"coversSeveralBatteries",
                  [](const HistoryLine& l) -> std::string {
                      // Three states: empty means that the row has no history, which is not the
                      // same as false. The return type is spelled out because the branches are all
                      // character literals and would otherwise give const char*.
                      return l.history ? (l.history->coversSeveralBatteries ? "true" : "false") : "";
                  }},
    HistoryColumn{"time",
                  [](const HistoryLine& l) {
                      // Readings are written in UTC, whatever offset they carry: 11:00 at +01:00
                      // becomes 10:00 with a Z. An invalid time leaves this cell empty, and the
                      // row keeps its other figures.
                      return l.sample && l.sample->time.isValid()
                                 ? utf8(l.sample->time.toUTC().toString(Qt::ISODate))
                                 : "";
                  }},
    HistoryColumn{"designCapacity",
                  [](const HistoryLine& l) { return l.sample ? integer(l.sample->designCapacity) : ""; }},
    HistoryColumn{"fullChargeCapacity",
                  [](const HistoryLine& l) { return l.sample ? integer(l.sample->fullChargeCapacity) : ""; }},
    HistoryColumn{"capacityUnit",
                  [](const HistoryLine& l) -> std::string {
                      return l.sample ? capacityUnitName(l.sample->capacityUnit) : "";
                  }},
    HistoryColumn{"cycleCount",
                  [](const HistoryLine& l) { return l.sample ? integer(l.sample->cycleCount) : ""; }},
    HistoryColumn{"healthPercent",
                  [](const HistoryLine& l) { return l.sample ? real(l.sample->healthPercent()) : ""; }},
    HistoryColumn{
        "percentPerMonth",
        [](const HistoryLine& l) { return fitOf(l) ? exactNumber(fitOf(l)->percentPerMonth) : ""; }},
    HistoryColumn{"percentPer100Cycles",
                  [](const HistoryLine& l) { return fitOf(l) ? real(fitOf(l)->percentPer100Cycles) : ""; }},
};

constexpr std::array kHistoryTail{
    HistoryColumn{"reason",
                  [](const HistoryLine& l) -> std::string {
                      // The analysis's reason for having no fit; empty on a line without an
                      // analysis or without a reason.
                      return l.analysis && l.analysis->reason ? noFitReasonName(*l.analysis->reason) : "";
                  }},
    HistoryColumn{"error", [](const HistoryLine& l) { return l.error ? text(*l.error) : ""; }},
};

// Every column of the history CSV, in its order.
constexpr auto kHistoryColumns = [] {
    const auto r80 =
        reachColumns<&HistoryFit::reach80>("reach80", "reach80Earliest", "reach80Latest", "reach80Cycles");
    const auto r70 =
        reachColumns<&HistoryFit::reach70>("reach70", "reach70Earliest", "reach70Latest", "reach70Cycles");
    // Sized from its parts: 11 + 4 + 4 + 2 = 21 columns. Each copy goes on where the last one
    // ended, and the sum has to match them: too small and the constant would not compile, too
    // large and the last entries would keep a null function that writeCells() then calls.
    std::array<HistoryColumn, kHistoryHead.size() + r80.size() + r70.size() + kHistoryTail.size()> all{};
    auto at = std::copy(kHistoryHead.begin(), kHistoryHead.end(), all.begin());
    at = std::copy(r80.begin(), r80.end(), at);
    at = std::copy(r70.begin(), r70.end(), at);
    std::copy(kHistoryTail.begin(), kHistoryTail.end(), at);
    return all;
}();

// One row per reading, each with its battery's fit, so that a spreadsheet can chart and filter them as
// they are; a report without history or one that could not be read keeps one row.
class HistoryCsvWriter final : public ReportWriter {
public:
    explicit HistoryCsvWriter(std::ostream& out) : out_(out) {}

    void begin() override
    {
        std::vector<std::string> headings;
        for (const HistoryColumn& column : kHistoryColumns) {
            headings.emplace_back(column.heading);
        }
        writeCsvRow(out_, headings);
    }

    void write(const ReportOutcome& report) override
    {
        if (const auto* failure = std::get_if<ReadFailure>(&report.result)) {
            const QString error = reports::readFailureText(*failure, cliStringsEn);
            line({.source = report.source, .error = &error});
            return;
        }
        const auto& data = std::get<BatteryReportData>(report.result);
        if (data.history.empty()) {
            line({.source = report.source});
        }
        for (const BatteryHistory& history : data.history) {
            // Computed once for the whole history and shared by its rows through the pointer in
            // `each`, so it has to live until the last of them is written.
            const HistoryAnalysis analysis = analyseHistory(history);
            const HistoryLine each{.source = report.source, .history = &history, .analysis = &analysis};
            // Without readings there is still one row, with the battery and its analysis:
            // histories of 3 and 0 readings give 3 + 1 = 4 rows.
            if (history.samples.empty()) {
                line(each);
            }
            for (const CapacitySample& sample : history.samples) {
                HistoryLine reading = each;
                reading.sample = &sample;
                line(reading);
            }
        }
    }

private:
    void line(const HistoryLine& from) { writeCells(out_, kHistoryColumns, from); }

    std::ostream& out_;
};

} // namespace

std::unique_ptr<ReportWriter> makeCsvWriter(std::ostream& out, BatteryLimits limits)
{
    return std::make_unique<CsvWriter>(out, limits);
}

// Takes no limits, because no history column judges a reading against them.
std::unique_ptr<ReportWriter> makeHistoryCsvWriter(std::ostream& out)
{
    return std::make_unique<HistoryCsvWriter>(out);
}

} // namespace ampora::formats
