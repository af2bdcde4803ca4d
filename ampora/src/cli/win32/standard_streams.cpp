/*
 * Prepares the process's standard output on Windows: switches it to raw bytes and finds how wide a
 * table may be.
 */
#include "cli/standard_streams.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace ampora::cli {

void writeStandardOutputAsBytes()
{
    // Text still buffered must leave under the old mode.
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

std::optional<qsizetype> standardOutputWidth()
{
    const bool terminal = _isatty(_fileno(stdout)) != 0;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    int reported = 0;
    if (terminal && GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) {
        // Both edges are inside the window: 0 to 119 is 120 columns.
        reported = info.srWindow.Right - info.srWindow.Left + 1;
    }
    return tableWidth(terminal, reported, qgetenv("COLUMNS"));
}

} // namespace ampora::cli
