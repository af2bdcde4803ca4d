#pragma once

#include <QFile>
#include <QIODevice>
#include <chrono>
#include <memory>
#include <optional>
#include <variant>

namespace ampora::cli {

// Standard output as bytes: the lines end as the command writes them, "\n" and CSV's own "\r\n", the same
// on every system (Windows' text mode would make the CSV's "\r\r\n"). Call before the first write.
void writeStandardOutputAsBytes();

// The width to fit the table to when standard output is a terminal; nothing otherwise.
[[nodiscard]] std::optional<qsizetype> standardOutputWidth();

// How long a report handed over as a stream (standard input, the pipe of a `<(…)`) may take to arrive
// whole; a writer that never finishes cannot hold the command longer than a sysfs read can.
inline constexpr std::chrono::milliseconds kStreamReadLimit = std::chrono::minutes(1);

using OpenedReport = std::variant<std::unique_ptr<QIODevice>, QString>;

// A report file named on the command line, opened without ever waiting on the open: a regular file is read as
// it is; a pipe, as the shell hands one over for `<(…)`, is a stream and read within `limit`; a named FIFO,
// a device or a socket is refused, as it is inside a folder. Otherwise the reason it cannot be read.
[[nodiscard]] OpenedReport openNamedReport(const QString& path,
                                           std::chrono::milliseconds limit = kStreamReadLimit);

// Standard input as bytes (no line-end translation), read within `limit` unless it is a regular file.
[[nodiscard]] OpenedReport openStandardInputReport(std::chrono::milliseconds limit = kStreamReadLimit);

} // namespace ampora::cli
