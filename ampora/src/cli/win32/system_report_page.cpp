/*
 * Waits for PowercfgReportService to deliver its full report page, then returns it.
 */
#include "cli/system_report_page.h"

#include "app/wait_for.h"
#include "logic/report/powercfg_report_service.h"

namespace ampora::cli {

std::optional<QByteArray> systemReportPage()
{
    return vantrel::waitFor(PowercfgReportService().fullReportPage());
}

} // namespace ampora::cli
