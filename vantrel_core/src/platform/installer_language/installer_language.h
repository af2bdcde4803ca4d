#pragma once

// Plain C++ on purpose: the Windows side calls the registry directly and builds without Qt.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The language that the installer of product `appId` recorded under "Software\Vantrel\<appId>",
// value "InstallerLanguage": the current user's registry first, then the machine's. Trimmed and
// otherwise unchanged; nothing when it cannot be read, and always nothing outside Windows.
[[nodiscard]] std::optional<std::u16string> readInstallerLanguage(std::u16string_view appId);

// The two registry roots, in the order they are tried.
enum class RegistryRoot { currentUser, localMachine };

// The first root's text wins, even an empty one; the machine's is read only when the user's is nothing.
[[nodiscard]] std::optional<std::u16string>
firstRegistryText(const std::function<std::optional<std::u16string>(RegistryRoot)>& read);

// A REG_SZ value as the registry filled a buffer of `capacityUnits`: the first `byteCount / 2` units
// (never more than the buffer holds), cut at the first NUL and trimmed; nothing when fewer than two
// bytes were written.
[[nodiscard]] std::optional<std::u16string> registryText(const char16_t* data, std::size_t capacityUnits,
                                                         std::uint32_t byteCount);

} // namespace vantrel
