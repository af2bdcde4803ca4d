#include "analytics/win32/shell_execute.h"

#include <string>
#include <windows.h>

namespace vantrel::win32 {
namespace {

[[nodiscard]] ShellExecuteWFunction findShellExecuteW()
{
    // Kept loaded for the rest of the run: the shell may still be working for us in its own threads.
    const HMODULE shell32 = LoadLibraryW(L"shell32.dll");
    if (shell32 == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<ShellExecuteWFunction>(
        reinterpret_cast<void*>(GetProcAddress(shell32, "ShellExecuteW")));
}

} // namespace

std::optional<std::intptr_t> shellExecuteOpen(std::u16string_view url)
{
    return shellExecuteOpenWith(findShellExecuteW(), url);
}

std::optional<std::intptr_t> shellExecuteOpenWith(ShellExecuteWFunction shellExecuteW,
                                                  std::u16string_view url)
{
    if (shellExecuteW == nullptr) {
        return std::nullopt;
    }
    // NUL-terminated copies; wchar_t is UTF-16 on Windows.
    const std::wstring operation = L"open";
    const std::wstring file(url.begin(), url.end());
    const HINSTANCE result =
        shellExecuteW(nullptr, operation.c_str(), file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<std::intptr_t>(result);
}

} // namespace vantrel::win32
