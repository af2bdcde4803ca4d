#pragma once

// Plain C++ on purpose: the Windows reader of it builds and can be tried without Qt.

#include <optional>

namespace ampora {

// The system's own view of its power at one moment (Windows' SYSTEM_POWER_STATUS), each part absent when
// the system does not know it.
struct SystemPowerStatus {
    std::optional<bool> onMains = std::nullopt;
    std::optional<int> chargePercent = std::nullopt; // all batteries together
    bool charging = false;
    bool noBattery = false;

    friend bool operator==(const SystemPowerStatus&, const SystemPowerStatus&) = default;
};

} // namespace ampora
