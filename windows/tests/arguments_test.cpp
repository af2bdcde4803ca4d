/*
 * Checks the splitting of a Windows command line and the conversion of UTF-16 to UTF-8, with a
 * table of labelled cases for each. Both treat malformed UTF-16 alike: the text becomes empty as a
 * whole rather than partly converted. In an argument list that empty string still holds its
 * position, so later arguments do not shift.
 */
#include "win32/arguments.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using quillmoss::win32::argumentsOf;
using quillmoss::win32::toUtf8;
using Words = std::vector<std::string>;

TEST(Arguments, SplitAsTheShellDoesWithoutTheProgramName)
{
    // A universal character name for a surrogate is ill-formed in a literal, so the lone one is
    // appended as a number.
    const std::wstring unpaired = std::wstring(L"bad") + wchar_t(0xD800) + L"x";
    // In the backslash row two backslashes before a quote yield one, and the quote then opens a
    // quoted part that keeps the space inside the argument.
    const struct {
        const char* what;
        std::wstring commandLine;
        Words expected;
    } cases[] = {
        {"none", L"quillmoss.exe", {}},
        {"program name with a space", L"\"C:\\Program Files\\quillmoss.exe\" one", {"one"}},
        {"quotes join words", L"quillmoss.exe one \"two three\"", {"one", "two three"}},
        {"empty quoted argument keeps its place", L"quillmoss.exe a \"\" b", {"a", "", "b"}},
        {"escaped quote", L"quillmoss.exe \"say \\\"hi\\\"\"", {"say \"hi\""}},
        {"backslashes before a quote", L"quillmoss.exe C:\\dir\\\\\" x\"", {"C:\\dir\\ x"}},
        {"unicode", L"quillmoss.exe \u00e9t\u00e9 \U0001F50B", {"\xc3\xa9t\xc3\xa9", "\xf0\x9f\x94\x8b"}},
        {"unpaired surrogate becomes empty in place",
         L"quillmoss.exe one " + unpaired + L" three",
         {"one", "", "three"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(argumentsOf(c.commandLine.c_str()), c.expected);
    }
}

TEST(Arguments, ToUtf8RefusesWhatIsNotUtf16)
{
    const struct {
        const char* what;
        std::wstring text;
        std::string expected;
    } cases[] = {
        {"empty", L"", ""},
        {"ascii", L"quillmoss", "quillmoss"},
        {"pair", L"\U0001F50B", "\xf0\x9f\x94\x8b"},
        {"lone high surrogate at the end", std::wstring(L"ab") + wchar_t(0xD83D), ""},
        {"lone low surrogate", std::wstring(1, wchar_t(0xDC00)) + L"ab", ""},
        {"reversed pair", std::wstring{wchar_t(0xDC0B), wchar_t(0xD83D)}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toUtf8(c.text.c_str()), c.expected);
    }
    // Null, empty text and refused text give the same result, so a caller cannot tell them apart.
    EXPECT_EQ(toUtf8(nullptr), "");
}

} // namespace
