#pragma once

// Plain C++ on purpose: calls the Windows shell directly and builds without Qt.

#include <cstdint>
#include <optional>
#include <string_view>
#include <windows.h>

namespace vantrel::win32 {

// ShellExecuteW's signature, so that a test can stand in for the shell.
using ShellExecuteWFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

// Asks the shell to "open" the address, shown normally, with no window, parameters or folder; returns
// ShellExecuteW's result (above 32 on success), or nothing when shell32 offers no ShellExecuteW.
[[nodiscard]] std::optional<std::intptr_t> shellExecuteOpen(std::u16string_view url);

// The same through `shellExecuteW`, or nothing when it is null.
[[nodiscard]] std::optional<std::intptr_t> shellExecuteOpenWith(ShellExecuteWFunction shellExecuteW,
                                                                std::u16string_view url);

} // namespace vantrel::win32
