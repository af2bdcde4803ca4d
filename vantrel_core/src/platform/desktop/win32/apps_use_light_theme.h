#pragma once

// Plain C++ on purpose: the registry read builds and can be tried without Qt.

#include <cstdint>
#include <optional>

namespace vantrel {

// The current user's "AppsUseLightTheme" under Software\Microsoft\Windows\CurrentVersion\Themes\Personalize
// when it is a DWORD; nothing when it is absent, of another type or unreadable.
[[nodiscard]] std::optional<std::uint32_t> appsUseLightTheme() noexcept;

// True when that value is 0; false when it is anything else, absent or unreadable.
[[nodiscard]] bool windowsAppsPreferDark() noexcept;

} // namespace vantrel
