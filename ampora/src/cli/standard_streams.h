#pragma once

#include <QtGlobal>
#include <optional>

namespace ampora::cli {

// Standard output as bytes: the lines end as the command writes them, "\n" and CSV's own "\r\n", the same
// on every system (Windows' text mode would make the CSV's "\r\r\n"). Call before the first write.
void writeStandardOutputAsBytes();

// The width to fit the table to when standard output is a terminal; nothing otherwise.
[[nodiscard]] std::optional<qsizetype> standardOutputWidth();

} // namespace ampora::cli
