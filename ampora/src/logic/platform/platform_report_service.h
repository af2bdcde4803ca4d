#pragma once

#include "logic/report/battery_report_service.h"
#include "logic/sysfs/sysfs_report_service.h"

#include <memory>

namespace ampora {

// The service of the platform Ampora was built for: powercfg on Windows, which writes and opens its own
// page in the system's language; elsewhere the kernel's batteries, whose page `pageOptions` writes and opens
// (without them the batteries are read, and opening the page fails).
[[nodiscard]] std::shared_ptr<BatteryReportService>
makePlatformReportService(SysfsReportService::Options pageOptions = {});

} // namespace ampora
