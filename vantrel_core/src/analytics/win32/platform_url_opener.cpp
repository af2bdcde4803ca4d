/*
 * Supplies a ShellUrlOpener that calls ShellExecuteW through win32::shellExecuteOpen, passed as a
 * plain function pointer.
 */
#include "analytics/open_url.h"
#include "analytics/win32/shell_execute.h"

namespace vantrel {

std::shared_ptr<UrlOpener> makePlatformUrlOpener()
{
    return std::make_shared<ShellUrlOpener>(&win32::shellExecuteOpen);
}

} // namespace vantrel
