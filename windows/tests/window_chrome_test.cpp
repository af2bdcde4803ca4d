/*
 * Checks the scaling of window rectangles, the dark or light title bar and the handling of window
 * messages, mostly on real windows. The window procedure offers each message to the code under
 * test first and gives it a recorder in place of DwmSetWindowAttribute, so attribute calls gather
 * in the shared `calls` list. That list is emptied before each test of the fixture and again for
 * each theme case. Windows made through the fixture are destroyed by it, and the theme value is
 * written under a registry key that is wiped before and after use.
 */
#include "registry_value.h"
#include "win32/window_chrome.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using quillmoss::win32::WindowRect;

TEST(WindowChrome, LogicalToPhysicalTruncates)
{
    // Position and size are each multiplied by dpi / 96 and cut toward zero. At 120 the factor is
    // 1.25: a width of 1281 gives 1601.25 and becomes 1601, and -3 gives -3.75 and becomes -3.
    const struct {
        WindowRect logical;
        unsigned dpi;
        WindowRect physical;
    } cases[] = {
        {{10, 10, 1280, 720}, 96, {10, 10, 1280, 720}},    {{10, 10, 1280, 720}, 144, {15, 15, 1920, 1080}},
        {{10, 10, 1280, 720}, 120, {12, 12, 1600, 900}},   // 12.5 becomes 12
        {{-10, -3, 1281, 721}, 120, {-12, -3, 1601, 901}}, // toward zero, not down
        {{10, 10, 1280, 720}, 192, {20, 20, 2560, 1440}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(quillmoss::win32::toPhysical(c.logical, c.dpi), c.physical);
    }
}

// The calls that the title bar made, as DwmSetWindowAttribute would have received them.
struct AttributeCall {
    HWND window;
    DWORD attribute;
    BOOL value;
    DWORD size;
};
std::vector<AttributeCall> calls;

HRESULT WINAPI recordAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size)
{
    // The value is read only when its size is that of a BOOL. Otherwise -1 is stored, which equals
    // neither TRUE nor FALSE and so fails a comparison with either.
    calls.push_back({window, attribute, size == sizeof(BOOL) ? *static_cast<const BOOL*>(value) : -1, size});
    return S_OK;
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // A message that is taken is answered with 0 and goes no further; the others get the default
    // handling. This also runs for the messages sent while a window is being created, before
    // makeWindow returns.
    if (quillmoss::win32::followWindowMessage(window, message, wparam, lparam, &recordAttribute)) {
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// Real top-level windows (under Xvfb), on a class of the test's own.
class Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClass;
        RegisterClassW(&windowClass);
        calls.clear();
    }
    void TearDown() override
    {
        for (const HWND window : windows_) {
            DestroyWindow(window);
        }
        // Comes after the windows are gone, because a class cannot be unregistered while a window
        // of it exists.
        UnregisterClassW(kClass, GetModuleHandleW(nullptr));
    }

    [[nodiscard]] HWND makeWindow(DWORD style = WS_OVERLAPPEDWINDOW)
    {
        const HWND window = CreateWindowExW(0, kClass, L"quillmoss", style, 10, 10, 640, 480, nullptr,
                                            nullptr, GetModuleHandleW(nullptr), nullptr);
        // A failed creation returns null and is not recorded for TearDown; the tests assert on the
        // handle before using it.
        if (window != nullptr) {
            windows_.push_back(window);
        }
        return window;
    }

    static constexpr const wchar_t* kClass = L"QuillmossTestWindow";

private:
    std::vector<HWND> windows_;
};

TEST_F(Windows, TitleBarFollowsAppsUseLightTheme)
{
    const HWND window = makeWindow();
    ASSERT_NE(window, nullptr) << "no display: run under xvfb-run";
    const struct {
        const char* what;
        std::optional<wintest::Stored> stored;
        // Empty when no attribute call at all is expected, which is different from a call with
        // FALSE.
        std::optional<BOOL> dark;
    } cases[] = {
        {"0: dark", wintest::Stored{REG_DWORD, wintest::dwordBytes(0)}, TRUE},
        {"1: light", wintest::Stored{REG_DWORD, wintest::dwordBytes(1)}, FALSE},
        {"any other number: light", wintest::Stored{REG_DWORD, wintest::dwordBytes(2)}, FALSE},
        {"absent: left alone", std::nullopt, std::nullopt},
        {"text: left alone", wintest::Stored{REG_SZ, wintest::utf16Bytes(std::wstring(L"0\0", 2))},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one row. It wipes the key before the value is written and again afterwards,
        // and the row with no value relies on that.
        const wintest::ScopedRegistryKey personalize(
            HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
        if (c.stored) {
            ASSERT_TRUE(personalize.set(L"AppsUseLightTheme", c.stored->type, c.stored->bytes));
        }
        // Once right after creation, once more when the system says the colours changed.
        calls.clear();
        // The recorder is reached in two ways: directly here, and through windowProc for the
        // message below.
        quillmoss::win32::applyTitleBarTheme(window, &recordAttribute);
        EXPECT_EQ(SendMessageW(window, 0x0320 /* WM_DWMCOLORIZATIONCOLORCHANGED */, 0, 0), 0);
        if (!c.dark) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        // One call from each way. The count shows that the message was taken, which its result of
        // 0 alone would not, as default handling can return 0 too.
        ASSERT_EQ(calls.size(), 2u);
        for (const AttributeCall& call : calls) {
            EXPECT_EQ(call.window, window);
            EXPECT_EQ(call.attribute, 20u); // DWMWA_USE_IMMERSIVE_DARK_MODE
            EXPECT_EQ(call.size, sizeof(BOOL));
            EXPECT_EQ(call.value, *c.dark);
        }
    }
}

// The system's own DwmSetWindowAttribute takes the call (a stub under Wine, but linked and reached).
TEST_F(Windows, TitleBarReachesTheSystem)
{
    const HWND window = makeWindow();
    ASSERT_NE(window, nullptr);
    const wintest::ScopedRegistryKey personalize(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
    // The value 0 asks for dark, so there is an attribute to set; with no value the title bar
    // would be left alone and the system's function not reached.
    ASSERT_TRUE(personalize.set(L"AppsUseLightTheme", REG_DWORD, wintest::dwordBytes(0)));
    // Without the second argument the call does not go to the recorder. Nothing is compared
    // afterwards: the test passes when the call links and returns.
    quillmoss::win32::applyTitleBarTheme(window);
}

TEST_F(Windows, DpiChangeTakesTheSuggestedRectangleWithoutActivating)
{
    const HWND moved = makeWindow();
    const HWND other = makeWindow();
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(other, nullptr);
    ShowWindow(moved, SW_SHOWNORMAL);
    ShowWindow(other, SW_SHOWNORMAL);
    // The other window is brought to the front, so a handler that activated or raised `moved`
    // would change what is compared at the end.
    SetForegroundWindow(other);
    SetActiveWindow(other);
    const HWND activeBefore = GetActiveWindow();
    // GW_HWNDPREV gives the window just above `moved` in the stacking order, or null when it is
    // the topmost.
    const HWND aboveBefore = GetWindow(moved, GW_HWNDPREV);

    // A RECT holds edges, not a size: 1920 by 1080 placed at (30, 40) ends at 1950 and 1120.
    // SendMessageW returns only after the message is handled, so a local variable is enough.
    RECT suggested{30, 40, 30 + 1920, 40 + 1080};
    EXPECT_EQ(SendMessageW(moved, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested)),
              0);

    RECT now{};
    ASSERT_TRUE(GetWindowRect(moved, &now));
    EXPECT_EQ(now.left, 30);
    EXPECT_EQ(now.top, 40);
    EXPECT_EQ(now.right - now.left, 1920);
    EXPECT_EQ(now.bottom - now.top, 1080);
    EXPECT_EQ(GetActiveWindow(), activeBefore);
    EXPECT_EQ(GetWindow(moved, GW_HWNDPREV), aboveBefore);
}

TEST_F(Windows, FirstPlacementIsScaledForTheMonitorUnderTheOrigin)
{
    const HWND window = makeWindow();
    ASSERT_NE(window, nullptr);
    const WindowRect logical{10, 10, 1280, 720};
    quillmoss::win32::placeWindow(window, logical);
    // The expected rectangle uses the DPI of the monitor found at the origin, so the test does not
    // depend on the display it runs on. The scaling itself is pinned by the table at the top.
    const WindowRect expected =
        quillmoss::win32::toPhysical(logical, quillmoss::win32::dpiOfMonitorAt({10, 10}));
    RECT now{};
    ASSERT_TRUE(GetWindowRect(window, &now));
    EXPECT_EQ((WindowRect{now.left, now.top, now.right - now.left, now.bottom - now.top}), expected);
}

TEST_F(Windows, OtherMessagesAreNotTaken)
{
    const HWND window = makeWindow();
    ASSERT_NE(window, nullptr);
    // Called directly rather than by sending a message, so the refusal itself is visible and not
    // hidden behind the default handling.
    EXPECT_FALSE(quillmoss::win32::followWindowMessage(window, WM_SIZE, 0, 0, &recordAttribute));
    EXPECT_FALSE(quillmoss::win32::followWindowMessage(window, WM_FONTCHANGE, 0, 0, &recordAttribute));
    // The list was last emptied in SetUp, so this also covers the messages of the window's
    // creation.
    EXPECT_TRUE(calls.empty());
}

} // namespace
