#pragma once

#include "logic/models/battery_info.h"
#include "logic/parser/battery_report_parser.h"

#include <QIODevice>
#include <QString>

namespace ampora {

// Reads one battery report file as the report service does: a malformed document throws
// BatteryReportException ("unreadable report: …"), a file that cannot be read throws PlatformError.
[[nodiscard]] BatteryReportData readBatteryReportFile(const QString& path, ReportRoot root);

// Reads one report from an open device (a file, standard input) in constant memory. Throws
// ReportReadFailure: "empty file" when it holds nothing but white space and a byte-order mark,
// "unreadable report: …" when it is malformed, "not a battery report" for another root under
// ReportRoot::batteryReport, the HTML report's own; ReportReadError when the device fails.
[[nodiscard]] BatteryReportData readBatteryReport(QIODevice& device, ReportRoot root);

} // namespace ampora
