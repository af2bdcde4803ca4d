#pragma once

// What the runner adds to Qt's top-level window on Windows: its first placement in physical pixels, the
// title bar's dark mode and the monitor-change rectangle. Qt-free so that it is built and tested under Wine.

#include <windows.h>

namespace quillmoss::win32 {

// A window's outer rectangle, frame included.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// `logical` (1/96 inch units) in physical pixels at `dpi`, each product truncated toward zero.
[[nodiscard]] WindowRect toPhysical(const WindowRect& logical, unsigned dpi);

// The DPI of the monitor at `point`, or of the nearest one; 96 when the system cannot tell.
[[nodiscard]] unsigned dpiOfMonitorAt(POINT point);

// Moves and sizes `window` to `logical` at the DPI of the monitor under its origin.
void placeWindow(HWND window, const WindowRect& logical);

// DwmSetWindowAttribute's signature, so that a test can record the call that Wine only stubs.
using SetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

// A dark title bar when the user's "AppsUseLightTheme" is 0, a light one when it holds anything else;
// left as it is when the value cannot be read.
void applyTitleBarTheme(HWND window, SetWindowAttribute set = nullptr);

// Follows the two messages that concern the runner: WM_DPICHANGED takes the suggested rectangle without
// activating or reordering the window, WM_DWMCOLORIZATIONCOLORCHANGED applies the title-bar theme again.
// True for those two; the caller still lets its toolkit see them.
bool followWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                         SetWindowAttribute set = nullptr);

} // namespace quillmoss::win32
