/*
 * Reads the theme value afresh from the registry on each call, treating only a stored 0 as dark.
 */
#include "platform/desktop/win32/apps_use_light_theme.h"

#include <windows.h>

namespace vantrel {

std::optional<std::uint32_t> appsUseLightTheme() noexcept
{
    DWORD value = 1;
    DWORD size = sizeof value;
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS || size != sizeof value) {
        return std::nullopt;
    }
    return value;
}

bool windowsAppsPreferDark() noexcept
{
    // An empty optional never equals 0u, so a failed read gives false.
    return appsUseLightTheme() == 0u;
}

} // namespace vantrel
