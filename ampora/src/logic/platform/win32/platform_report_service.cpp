#include "logic/platform/platform_report_service.h"

#include "logic/report/powercfg_report_service.h"
#include "logic/report/win32/powercfg_options.h"

namespace ampora {

// powercfg writes its report in the system's language, whatever the interface speaks.
std::shared_ptr<BatteryReportService> makePlatformReportService(SysfsReportService::Options)
{
    return std::make_shared<PowercfgReportService>(systemPowercfgOptions());
}

} // namespace ampora
