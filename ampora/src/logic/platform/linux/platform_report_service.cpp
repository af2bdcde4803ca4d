/*
 * Builds the report service that reads batteries from the default sysfs root.
 */
#include "logic/platform/platform_report_service.h"

namespace ampora {

std::shared_ptr<BatteryReportService> makePlatformReportService(SysfsReportService::Options pageOptions)
{
    return std::make_shared<SysfsReportService>(SysfsReportService::defaultRoot(), std::move(pageOptions));
}

} // namespace ampora
