/*
 * Turns the process's UTF-16 command line into UTF-8 strings. collectArguments fetches the
 * system's text, argumentsOf splits it and drops the program name, and toUtf8 converts each word
 * on its own, so one bad word leaves the others intact.
 */
#include "win32/arguments.h"

#include <memory>
// windows.h first: shellapi.h needs its macros.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

namespace quillmoss::win32 {

std::string toUtf8(const wchar_t* text)
{
    if (text == nullptr) {
        return {};
    }
    // The answer counts the terminating NUL: 0 is a refusal, 1 the empty text.
    const int withNul =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    if (withNul <= 1) {
        return {};
    }
    // Sized without the NUL, which std::string adds itself: L"é" measures 3, so the string gets 2
    // bytes and the second call converts exactly 1 unit.
    std::string utf8(static_cast<std::size_t>(withNul - 1), '\0');
    const int units = static_cast<int>(wcslen(text));
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, utf8.data(), withNul - 1, nullptr,
                            nullptr) == 0) {
        return {};
    }
    return utf8;
}

std::vector<std::string> argumentsOf(const wchar_t* commandLine)
{
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> words(CommandLineToArgvW(commandLine, &count),
                                                              &LocalFree);
    std::vector<std::string> arguments;
    if (!words) {
        return arguments;
    }
    for (int i = 1; i < count; ++i) {
        arguments.push_back(toUtf8(words.get()[i]));
    }
    return arguments;
}

std::vector<std::string> collectArguments()
{
    return argumentsOf(GetCommandLineW());
}

} // namespace quillmoss::win32
