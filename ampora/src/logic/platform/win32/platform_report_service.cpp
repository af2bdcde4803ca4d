#include "logic/platform/platform_report_service.h"

#include "logic/report/powercfg_report_service.h"
#include "logic/report/win32/power_status.h"

namespace ampora {

// powercfg writes its report in the system's language, whatever the interface speaks.
std::shared_ptr<BatteryReportService> makePlatformReportService(SysfsReportService::Options)
{
    PowercfgReportService::Options options;
    options.powerStatus = readSystemPowerStatus;
    return std::make_shared<PowercfgReportService>(std::move(options));
}

} // namespace ampora
