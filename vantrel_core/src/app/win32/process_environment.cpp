#include "app/win32/process_environment.h"

#include <windows.h>

namespace vantrel::win32 {

std::optional<std::u16string> environmentVariable(const wchar_t* name)
{
    // The size may change between the two calls, when another thread sets the variable: ask again.
    std::wstring value;
    DWORD needed = 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        value.assign(needed, L'\0');
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableW(name, value.data(), needed);
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
                return std::nullopt;
            }
            return std::u16string(); // present and empty
        }
        if (length < needed) {
            return std::u16string(value.begin(), value.begin() + length);
        }
        needed = length; // counts the terminating NUL
    }
    return std::nullopt;
}

std::u16string temporaryFolder()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH) {
        return {};
    }
    while (length > 1 && (buffer[length - 1] == L'\\' || buffer[length - 1] == L'/') &&
           buffer[length - 2] != L':') {
        --length;
    }
    return std::u16string(buffer, buffer + length);
}

} // namespace vantrel::win32
