#pragma once

#include <optional>
#include <string>

namespace vantrel {

// The current user's locale name as the operating system gives it ("de-DE" on Windows, "de_DE" on Linux);
// nothing when it cannot be told.
[[nodiscard]] std::optional<std::u16string> userLocaleName();

} // namespace vantrel
