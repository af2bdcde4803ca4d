#include "logic/platform/platform_report_service.h"

#include "logic/report/powercfg_report_service.h"

namespace ampora {

// powercfg writes its report in the system's language, whatever the interface speaks.
std::shared_ptr<BatteryReportService> makePlatformReportService(SysfsReportService::Options)
{
    return std::make_shared<PowercfgReportService>();
}

} // namespace ampora
