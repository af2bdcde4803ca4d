#pragma once

// Plain C++ on purpose: the system call builds and can be tried without Qt.

#include <string>

namespace vantrel {

// The face of the system's message font (SPI_GETNONCLIENTMETRICS), the one Windows' own dialogs and
// settings write in ("Segoe UI" on Windows 10 and 11); empty when the system does not give it.
[[nodiscard]] std::u16string messageFontFace();

} // namespace vantrel
