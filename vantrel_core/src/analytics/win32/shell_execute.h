#pragma once

// Plain C++ on purpose: calls the Windows shell directly and builds without Qt.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel::win32 {

// Asks the shell to "open" the address, shown normally, with no window, parameters or folder; returns
// ShellExecuteW's result (above 32 on success), or nothing when shell32 offers no ShellExecuteW.
[[nodiscard]] std::optional<std::intptr_t> shellExecuteOpen(std::u16string_view url);

} // namespace vantrel::win32
