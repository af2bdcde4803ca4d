#pragma once

// The command line as UTF-8: Qt-free so that it is built and tested under Wine.

#include <string>
#include <vector>

namespace quillmoss::win32 {

// UTF-16 to UTF-8, strictly: a null pointer, and text that is not valid UTF-16 (an unpaired surrogate),
// give an empty string.
[[nodiscard]] std::string toUtf8(const wchar_t* text);

// The arguments of `commandLine` after the program name, split and unquoted as CommandLineToArgvW does
// it; an argument that cannot be converted stays in its place as an empty string.
[[nodiscard]] std::vector<std::string> argumentsOf(const wchar_t* commandLine);

// The same for this process's own command line.
[[nodiscard]] std::vector<std::string> collectArguments();

} // namespace quillmoss::win32
