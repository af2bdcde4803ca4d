#pragma once

// Plain C++ on purpose: the system call builds and can be tried without Qt.

#include "logic/report/system_power_status.h"

#include <cstdint>

namespace ampora {

// GetSystemPowerStatus; all unknown when the call fails.
[[nodiscard]] SystemPowerStatus readSystemPowerStatus() noexcept;

// The raw fields of SYSTEM_POWER_STATUS: 255 means unknown in each.
[[nodiscard]] SystemPowerStatus systemPowerStatusOf(std::uint8_t acLineStatus, std::uint8_t batteryFlag,
                                                    std::uint8_t batteryLifePercent) noexcept;

// Whether a window message says the power status changed: WM_POWERBROADCAST with
// PBT_APMPOWERSTATUSCHANGE, or a resume from sleep, after which everything may differ.
[[nodiscard]] bool isPowerStatusChange(unsigned message, std::uintptr_t wParam) noexcept;

} // namespace ampora
