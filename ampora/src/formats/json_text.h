#pragma once

#include <string>

namespace ampora::formats {

// A JSON text with the characters a terminal would act on (see reports::terminalSafe), which JSON may carry
// raw, written as \u escapes instead: they read back as the same text. The document's own syntax is ASCII,
// so each stands inside a string.
[[nodiscard]] std::string jsonWithControlsEscaped(const std::string& json);

} // namespace ampora::formats
