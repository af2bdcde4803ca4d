#include "cli/standard_streams.h"

#include "cli/terminal_text.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace ampora::cli {

void writeStandardOutputAsBytes()
{
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

std::optional<qsizetype> standardOutputWidth()
{
    const bool terminal = _isatty(_fileno(stdout)) != 0;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    int reported = 0;
    if (terminal && GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) {
        reported = info.srWindow.Right - info.srWindow.Left + 1;
    }
    return tableWidth(terminal, reported, qgetenv("COLUMNS"));
}

OpenedReport openNamedReport(const QString& path, std::chrono::milliseconds)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        return file->errorString();
    }
    return std::unique_ptr<QIODevice>(std::move(file));
}

OpenedReport openStandardInputReport(std::chrono::milliseconds)
{
    // A report may be UTF-16: text mode would turn its bytes 0D 0A into 0A and stop at 1A.
    _setmode(_fileno(stdin), _O_BINARY);
    auto file = std::make_unique<QFile>();
    if (!file->open(_fileno(stdin), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        return file->errorString();
    }
    return std::unique_ptr<QIODevice>(std::move(file));
}

} // namespace ampora::cli
