#pragma once

// Plain C++ on purpose: the system call builds and can be tried without Qt.

#include <cstdint>
#include <optional>

namespace vantrel {

// The flags of the system's high-contrast setting (SPI_GETHIGHCONTRAST); nothing when the system does
// not give them.
[[nodiscard]] std::optional<std::uint32_t> highContrastFlags() noexcept;

// True when those flags say high contrast is on (HCF_HIGHCONTRASTON); false when they do not, or are
// not given.
[[nodiscard]] bool windowsHighContrastOn() noexcept;

} // namespace vantrel
