#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <optional>
#include <ostream>

namespace ampora::cli {

// Standard output as bytes: the lines end as the command writes them, "\n" and CSV's own "\r\n", the same
// on every system (Windows' text mode would make the CSV's "\r\r\n"). Call before the first write.
void writeStandardOutputAsBytes();

// The width to fit the table to when standard output is a terminal; nothing otherwise.
[[nodiscard]] std::optional<qsizetype> standardOutputWidth();

// The width to fit the table to: the terminal's own (`reported`, 0 when unknown), else COLUMNS, else 80;
// nothing when standard output is not a terminal.
[[nodiscard]] std::optional<qsizetype> tableWidth(bool isTerminal, int reported, QByteArrayView columns);

// Writes "ampora: message" and a line end, terminal-safe.
void writeMessage(std::ostream& err, QStringView message);

} // namespace ampora::cli
