/*
 * Gives its caller no page here: the result is always empty.
 */
#include "cli/system_report_page.h"

namespace ampora::cli {

std::optional<QByteArray> systemReportPage()
{
    return std::nullopt;
}

} // namespace ampora::cli
