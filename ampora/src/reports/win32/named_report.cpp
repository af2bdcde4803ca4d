#include "reports/named_report.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace ampora::reports {

OpenedReport openNamedReport(const QString& path, std::chrono::milliseconds)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        return ReadFailure::of(ReadFailure::Kind::unreadable, file->errorString());
    }
    return std::unique_ptr<QIODevice>(std::move(file));
}

OpenedReport openStandardInputReport(std::chrono::milliseconds)
{
    // A report may be UTF-16: text mode would turn its bytes 0D 0A into 0A and stop at 1A.
    _setmode(_fileno(stdin), _O_BINARY);
    auto file = std::make_unique<QFile>();
    if (!file->open(_fileno(stdin), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        return ReadFailure::of(ReadFailure::Kind::unreadable, file->errorString());
    }
    return std::unique_ptr<QIODevice>(std::move(file));
}

ReadFailure readFailureOf(const QIODevice& device)
{
    return ReadFailure::of(ReadFailure::Kind::unreadable, device.errorString());
}

} // namespace ampora::reports
