#pragma once

#include "logic/models/read_failure.h"

#include <QIODevice>
#include <QString>
#include <chrono>
#include <memory>
#include <variant>

namespace ampora::reports {

// How long a report handed over as a stream (standard input, the pipe of a `<(…)`) may take to arrive
// whole; a writer that never finishes cannot hold the command longer than a sysfs read can.
inline constexpr std::chrono::milliseconds kStreamReadLimit = std::chrono::minutes(1);

using OpenedReport = std::variant<std::unique_ptr<QIODevice>, ReadFailure>;

// A report file named on the command line, opened without ever waiting on the open: a regular file is read as
// it is; a pipe, as the shell hands one over for `<(…)`, is a stream and read within `limit`; a named FIFO,
// a device or a socket is refused, as it is inside a folder. Otherwise the reason it cannot be read.
[[nodiscard]] OpenedReport openNamedReport(const QString& path,
                                           std::chrono::milliseconds limit = kStreamReadLimit);

// Standard input as bytes (no line-end translation), read within `limit` unless it is a regular file.
[[nodiscard]] OpenedReport openStandardInputReport(std::chrono::milliseconds limit = kStreamReadLimit);

// Why a read from `device` failed: a stream's time ran out, or the system's words.
[[nodiscard]] ReadFailure readFailureOf(const QIODevice& device);

} // namespace ampora::reports
