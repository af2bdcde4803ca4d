/*
 * Picks the writer for an output format, with one function for capacity histories and one for
 * batteries. JSON and CSV return from inside the switch, while the table breaks out to the return
 * below it, so the function ends in a return on every path. The table's texts and width go to the
 * table writers alone.
 */
#include "formats/report_writer.h"

#include "formats/writers.h"

namespace ampora::formats {

std::unique_ptr<ReportWriter> makeHistoryWriter(OutputFormat format, std::ostream& out, TableTexts texts,
                                                HistoryPhrases phrases, std::optional<qsizetype> tableWidth)
{
    switch (format) {
    case OutputFormat::json:
        // Empty limits: this function takes none.
        return makeJsonWriter(out, true, {});
    case OutputFormat::csv:
        return makeHistoryCsvWriter(out);
    case OutputFormat::table:
        break;
    }
    return makeHistoryTableWriter(out, std::move(texts), std::move(phrases), tableWidth);
}

std::unique_ptr<ReportWriter> makeReportWriter(OutputFormat format, std::ostream& out, TableTexts texts,
                                               std::optional<qsizetype> tableWidth, BatteryLimits limits)
{
    switch (format) {
    case OutputFormat::json:
        return makeJsonWriter(out, false, limits);
    case OutputFormat::csv:
        return makeCsvWriter(out, limits);
    case OutputFormat::table:
        break;
    }
    return makeTableWriter(out, std::move(texts), tableWidth, limits);
}

} // namespace ampora::formats
