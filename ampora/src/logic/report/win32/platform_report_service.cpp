#include "logic/report/powercfg_report_service.h"

namespace ampora {

std::shared_ptr<BatteryReportService> makePlatformReportService()
{
    return std::make_shared<PowercfgReportService>();
}

} // namespace ampora
