#pragma once

#include "logic/models/battery_info.h"

#include <QString>

namespace ampora {

// Reads one battery report file as the report service does: a malformed document throws
// BatteryReportException ("unreadable report: …"), a file that cannot be read throws PlatformError.
[[nodiscard]] BatteryReportData readBatteryReportFile(const QString& path);

} // namespace ampora
