#pragma once

#include <cstddef>

namespace ampora {

// Whether one datagram of the kernel's uevent socket tells of a power_supply device: "ACTION@DEVPATH", then
// NUL-separated KEY=VALUE pairs, among them SUBSYSTEM=power_supply. Anything else, udev's re-sent form
// included, is not.
[[nodiscard]] bool isPowerSupplyUevent(const char* data, std::size_t size) noexcept;

} // namespace ampora
