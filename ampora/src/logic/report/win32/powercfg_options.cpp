/*
 * Fills the report service's options for Windows, building both program paths from folders the
 * system names and passing on the function that reads the power status.
 */
#include "logic/report/win32/powercfg_options.h"

#include "logic/report/win32/power_status.h"

#include <QDir>
#include <array>
#include <windows.h>

namespace ampora {
namespace {

template <typename GetFolder> [[nodiscard]] QString systemProgram(GetFolder getFolder, const QString& name)
{
    std::array<wchar_t, MAX_PATH> folder{};
    const UINT length = getFolder(folder.data(), static_cast<UINT>(folder.size()));
    // Zero is a failed call; a buffer that is too small returns the size needed, which is past the
    // array's end.
    if (length == 0 || length >= folder.size()) {
        return name; // no folder to name: the system's search is all that is left
    }
    return QDir::fromNativeSeparators(
               QString::fromWCharArray(folder.data(), static_cast<qsizetype>(length))) +
           u'/' + name;
}

} // namespace

PowercfgReportService::Options systemPowercfgOptions()
{
    PowercfgReportService::Options options;
    options.powercfg = systemProgram(GetSystemDirectoryW, QStringLiteral("powercfg.exe"));
    options.explorer = systemProgram(GetWindowsDirectoryW, QStringLiteral("explorer.exe"));
    // The function is stored, not its result, so each call through it takes a new reading.
    options.powerStatus = readSystemPowerStatus;
    return options;
}

} // namespace ampora
