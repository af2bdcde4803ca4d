/*
 * Places the top-level window in physical pixels and keeps its size and title bar in step with the
 * system. placeWindow finds the monitor's DPI and scales the rectangle with it;
 * followWindowMessage later answers a DPI change with the system's own rectangle and a colour
 * change by reading the theme again.
 */
#include "win32/window_chrome.h"

#include "platform/desktop/win32/apps_use_light_theme.h"

#include <dwmapi.h>
#include <shellscalingapi.h>

namespace quillmoss::win32 {
namespace {

// Not in every SDK's headers yet.
constexpr DWORD kUseImmersiveDarkMode = 20;
constexpr UINT kColorizationColorChanged = 0x0320;

[[nodiscard]] int scaled(int logical, double scale)
{
    return static_cast<int>(logical * scale);
}

} // namespace

WindowRect toPhysical(const WindowRect& logical, unsigned dpi)
{
    // 96 DPI is scale 1: at 120 DPI the scale is 1.25, so a width of 681 gives 851.25 and becomes
    // 851.
    const double scale = dpi / 96.0;
    return {scaled(logical.x, scale), scaled(logical.y, scale), scaled(logical.width, scale),
            scaled(logical.height, scale)};
}

unsigned dpiOfMonitorAt(POINT point)
{
    const HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    UINT x = 0;
    UINT y = 0;
    if (monitor == nullptr || FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) || x == 0) {
        return USER_DEFAULT_SCREEN_DPI;
    }
    return x;
}

void placeWindow(HWND window, const WindowRect& logical)
{
    // The unscaled origin picks the monitor, as the scale is not known before the monitor is.
    const WindowRect physical = toPhysical(logical, dpiOfMonitorAt({logical.x, logical.y}));
    SetWindowPos(window, nullptr, physical.x, physical.y, physical.width, physical.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void applyTitleBarTheme(HWND window, SetWindowAttribute set)
{
    const std::optional<std::uint32_t> light = vantrel::appsUseLightTheme();
    if (!light) {
        return;
    }
    const BOOL dark = *light == 0 ? TRUE : FALSE;
    (set != nullptr ? set : &DwmSetWindowAttribute)(window, kUseImmersiveDarkMode, &dark, sizeof dark);
}

bool followWindowMessage(HWND window, UINT message, WPARAM /*wparam*/, LPARAM lparam, SetWindowAttribute set)
{
    if (message == WM_DPICHANGED) {
        const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
        // The rectangle holds edges, while SetWindowPos takes a size: left 100 and right 950 give
        // a width of 850.
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return true;
    }
    if (message == kColorizationColorChanged) {
        applyTitleBarTheme(window, set);
        return true;
    }
    return false;
}

} // namespace quillmoss::win32
