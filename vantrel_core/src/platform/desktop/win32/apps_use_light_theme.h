#pragma once

// Plain C++ on purpose: the registry read builds and can be tried without Qt.

namespace vantrel {

// The current user's "AppsUseLightTheme" under Software\Microsoft\Windows\CurrentVersion\Themes\Personalize:
// true when it is a DWORD holding 0; false when it is anything else, absent or unreadable.
[[nodiscard]] bool windowsAppsPreferDark() noexcept;

} // namespace vantrel
