/*
 * Turns Windows power data into plain values: readSystemPowerStatus makes the system call and
 * passes three raw bytes to systemPowerStatusOf, which works on its arguments alone, while
 * isPowerStatusChange filters window messages.
 */
#include "logic/report/win32/power_status.h"

#include <windows.h>

namespace ampora {

SystemPowerStatus systemPowerStatusOf(std::uint8_t acLineStatus, std::uint8_t batteryFlag,
                                      std::uint8_t batteryLifePercent) noexcept
{
    constexpr std::uint8_t kUnknown = 255;
    SystemPowerStatus status;
    if (acLineStatus == 0 || acLineStatus == 1) {
        status.onMains = acLineStatus == 1;
    }
    if (batteryLifePercent <= 100) {
        status.chargePercent = batteryLifePercent;
    }
    // 255 is "unknown", not every flag at once.
    if (batteryFlag != kUnknown) {
        // The byte is a set of bits, so 9 (8 for charging plus 1) gives charging true and
        // noBattery false. An unknown flag leaves both false, as neither bool can be absent.
        status.charging = (batteryFlag & BATTERY_FLAG_CHARGING) != 0;
        status.noBattery = (batteryFlag & BATTERY_FLAG_NO_BATTERY) != 0;
    }
    return status;
}

SystemPowerStatus readSystemPowerStatus() noexcept
{
    SYSTEM_POWER_STATUS raw{};
    if (!GetSystemPowerStatus(&raw)) {
        return {};
    }
    return systemPowerStatusOf(raw.ACLineStatus, raw.BatteryFlag, raw.BatteryLifePercent);
}

bool isPowerStatusChange(unsigned message, std::uintptr_t wParam) noexcept
{
    return message == WM_POWERBROADCAST &&
           (wParam == PBT_APMPOWERSTATUSCHANGE || wParam == PBT_APMRESUMEAUTOMATIC);
}

} // namespace ampora
