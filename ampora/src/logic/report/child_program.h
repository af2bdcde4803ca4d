#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace ampora {

// How a child program ended: its exit code (-1 for a crash), or nothing when it was still running at the
// limit and has been killed; and the start of what it wrote, when that was asked for.
struct ProgramEnd {
    std::optional<int> exitCode;
    QByteArray output;
};

// Runs a program without a shell, on signals, so the UI thread never waits on it. Its standard output and
// error are kept, merged, up to `keepOutput` bytes and the rest read and dropped; with 0 they go nowhere.
// Throws PlatformError when it cannot be started.
[[nodiscard]] QCoro::Task<ProgramEnd> runProgram(QString program, QStringList arguments,
                                                 std::chrono::milliseconds limit, qint64 keepOutput = 0);

} // namespace ampora
