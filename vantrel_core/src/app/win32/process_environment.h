#pragma once

// Plain C++ on purpose: what the data folder is made of on Windows, built and tested under Wine.

#include <optional>
#include <string>

namespace vantrel::win32 {

// This process's environment variable `name`, matched without regard to letter case; nothing when it is
// absent (an empty value is a value).
[[nodiscard]] std::optional<std::u16string> environmentVariable(const wchar_t* name);

// The system's temporary folder, without a trailing backslash; empty when the system cannot tell.
[[nodiscard]] std::u16string temporaryFolder();

} // namespace vantrel::win32
