/*
 * Each format's writer sits behind a factory that returns it as a ReportWriter owned by the
 * caller, so the code that picks a format needs no concrete type. JSON covers history through a
 * flag, while CSV and the table have a separate factory for it that takes no battery limits.
 */
#pragma once

#include "formats/report_writer.h"

#include <string>

// The writers of each format, one file each; report_writer.cpp picks among them.
namespace ampora::formats {

// QString holds UTF-16; toStdString encodes it as UTF-8 whatever the system's locale.
[[nodiscard]] inline std::string utf8(const QString& s)
{
    return s.toStdString();
}

[[nodiscard]] std::unique_ptr<ReportWriter> makeJsonWriter(std::ostream& out, bool withHistory,
                                                           BatteryLimits limits);
[[nodiscard]] std::unique_ptr<ReportWriter> makeCsvWriter(std::ostream& out, BatteryLimits limits);
[[nodiscard]] std::unique_ptr<ReportWriter> makeHistoryCsvWriter(std::ostream& out);
[[nodiscard]] std::unique_ptr<ReportWriter>
makeTableWriter(std::ostream& out, TableTexts texts, std::optional<qsizetype> width, BatteryLimits limits);
[[nodiscard]] std::unique_ptr<ReportWriter> makeHistoryTableWriter(std::ostream& out, TableTexts texts,
                                                                   HistoryPhrases phrases,
                                                                   std::optional<qsizetype> width);

} // namespace ampora::formats
