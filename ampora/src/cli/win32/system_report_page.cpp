/*
 * Waits for the powercfg report service to deliver its full page and returns that as a plain
 * value.
 */
#include "cli/system_report_page.h"

#include "app/wait_for.h"
#include "logic/report/powercfg_report_service.h"
#include "logic/report/win32/powercfg_options.h"

namespace ampora::cli {

std::optional<QByteArray> systemReportPage()
{
    return vantrel::waitFor(PowercfgReportService(systemPowercfgOptions()).fullReportPage());
}

} // namespace ampora::cli
