#pragma once

// Plain C++ on purpose: built and tested under Wine with the Windows opener.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// What ShellExecuteW's `result` for `url` means to the user: nothing when the shell took the address
// (above 32), else the failure's text in UTF-8; no result at all means the function was not found.
[[nodiscard]] std::optional<std::string> shellOpenFailure(std::u16string_view url,
                                                          std::optional<std::intptr_t> result);

} // namespace vantrel
