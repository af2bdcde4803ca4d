#include "logic/platform/linux/uevent_message.h"

#include <cstring>
#include <string_view>

namespace ampora {

bool isPowerSupplyUevent(const char* data, std::size_t size) noexcept
{
    const std::string_view message(data, size);
    // The header names the action and the device; udev's own messages start "libudev" and never get here
    // from the kernel's group, but a header without '@' is no kernel message either.
    const std::size_t headerEnd = message.find('\0');
    if (headerEnd == std::string_view::npos ||
        message.substr(0, headerEnd).find('@') == std::string_view::npos) {
        return false;
    }
    for (std::size_t at = headerEnd + 1; at < message.size();) {
        std::size_t end = message.find('\0', at);
        if (end == std::string_view::npos) {
            end = message.size(); // a last pair cut off is still read as far as it goes
        }
        if (message.substr(at, end - at) == "SUBSYSTEM=power_supply") {
            return true;
        }
        at = end + 1;
    }
    return false;
}

} // namespace ampora
