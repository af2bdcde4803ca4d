#pragma once

#include <QFile>
#include <optional>

namespace ampora::cli {

// The width to fit the table to when standard output is a terminal; nothing otherwise.
[[nodiscard]] std::optional<qsizetype> standardOutputWidth();

// Opens standard input for reading bytes as they are (no line-end translation); false with the reason in
// file.errorString() when it cannot be.
[[nodiscard]] bool openStandardInput(QFile& file);

} // namespace ampora::cli
