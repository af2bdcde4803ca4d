/*
 * Asks the terminal for its column count and leaves the choice of a width to tableWidth().
 */
#include "cli/standard_streams.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace ampora::cli {

void writeStandardOutputAsBytes() {}

std::optional<qsizetype> standardOutputWidth()
{
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    winsize size{};
    // A failed query gives 0, which tableWidth() takes as unknown.
    const int reported = terminal && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
    return tableWidth(terminal, reported, qgetenv("COLUMNS"));
}

} // namespace ampora::cli
