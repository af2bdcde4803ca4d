#include "cli/standard_streams.h"

#include "cli/terminal_text.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace ampora::cli {

std::optional<qsizetype> standardOutputWidth()
{
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    winsize size{};
    const int reported = terminal && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
    return tableWidth(terminal, reported, qgetenv("COLUMNS"));
}

bool openStandardInput(QFile& file)
{
    return file.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
}

} // namespace ampora::cli
