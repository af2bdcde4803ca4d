#include "logic/report/powercfg_report_service.h"

namespace ampora {

// powercfg writes its report in the system's language, whatever the interface speaks.
std::shared_ptr<BatteryReportService> makePlatformReportService(std::function<vantrel::VantrelLocale()>)
{
    return std::make_shared<PowercfgReportService>();
}

} // namespace ampora
