#include "logic/report/sysfs_report_service.h"

namespace ampora {

std::shared_ptr<BatteryReportService> makePlatformReportService()
{
    return std::make_shared<SysfsReportService>();
}

} // namespace ampora
