#include "analytics/shell_open_failure.h"
#include "analytics/win32/shell_execute.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// What the stand-in for ShellExecuteW was handed, and what it answers.
struct ShellCall {
    HWND window = reinterpret_cast<HWND>(1);
    std::wstring operation;
    std::wstring file;
    bool parameters = true;
    bool directory = true;
    INT show = -1;
};
ShellCall lastCall;
INT_PTR answer = 0;

HINSTANCE WINAPI standInShell(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                              LPCWSTR directory, INT show)
{
    // The texts are copied because the pointers need not outlast the call. Parameters and folder
    // may be null, so only their presence is kept.
    lastCall = {window, operation, file, parameters != nullptr, directory != nullptr, show};
    // The return type is a handle in name only: ShellExecuteW returns a number in it, and a value
    // above 32 means success.
    return reinterpret_cast<HINSTANCE>(answer);
}

TEST(ShellExecute, ThirtyTwoFailsThirtyThreeSucceeds)
{
    const std::u16string url = u"https://vantrel.example/ru/feedback/?utm_source=ampora&q=\u0451";
    const struct {
        INT_PTR result;
        std::optional<std::string> failure;
    } cases[] = {
        {33, std::nullopt},
        {42, std::nullopt},
        {32, "ShellExecuteW failed for \"https://vantrel.example/ru/feedback/?utm_source=ampora&q=\xd1\x91\" "
             "(code 32)"},
        {31, "ShellExecuteW failed for \"https://vantrel.example/ru/feedback/?utm_source=ampora&q=\xd1\x91\" "
             "(code 31)"},
        {0, "ShellExecuteW failed for \"https://vantrel.example/ru/feedback/?utm_source=ampora&q=\xd1\x91\" "
            "(code 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        answer = c.result;
        // Without the reset, a row that made no call could pass on the record of the row before.
        lastCall = {};
        const std::optional<std::intptr_t> result = vantrel::win32::shellExecuteOpenWith(&standInShell, url);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(vantrel::shellOpenFailure(url, result), c.failure);
        // "open", shown normally, no window, parameters or folder; the address exactly as given.
        EXPECT_EQ(lastCall.window, nullptr);
        EXPECT_EQ(lastCall.operation, L"open");
        EXPECT_EQ(lastCall.file, std::wstring(url.begin(), url.end()));
        EXPECT_FALSE(lastCall.parameters);
        EXPECT_FALSE(lastCall.directory);
        EXPECT_EQ(lastCall.show, SW_SHOWNORMAL);
    }
}

TEST(ShellExecute, WithoutTheFunctionNothingIsCalled)
{
    EXPECT_EQ(vantrel::win32::shellExecuteOpenWith(nullptr, u"https://vantrel.example/"), std::nullopt);
    EXPECT_EQ(vantrel::shellOpenFailure(u"https://vantrel.example/", std::nullopt),
              "ShellExecuteW is not available in shell32.dll");
}

// The real shell refuses what it cannot open, and the text carries its code.
TEST(ShellExecute, TheRealShellRefusesAMissingFile)
{
    const std::u16string missing = u"C:\\no such folder\\quillmoss-missing.txt";
    const std::optional<std::intptr_t> result = vantrel::win32::shellExecuteOpen(missing);
    ASSERT_TRUE(result.has_value());
    // Which code the system picks is left open; the message below must carry the one actually
    // returned.
    EXPECT_LE(*result, 32);
    EXPECT_EQ(vantrel::shellOpenFailure(missing, result),
              "ShellExecuteW failed for \"C:\\no such folder\\quillmoss-missing.txt\" (code " +
                  std::to_string(*result) + ")");
}

// A lone surrogate in the address is not passed on raw into the UTF-8 text.
TEST(ShellExecute, FailureTextIsValidUtf8)
{
    // Only the lone surrogate is replaced, by U+FFFD (bytes EF BF BD); the x after it survives.
    const std::u16string url = std::u16string(u"https://a.example/") + char16_t(0xD800) + u"x";
    EXPECT_EQ(vantrel::shellOpenFailure(url, 2),
              "ShellExecuteW failed for \"https://a.example/\xef\xbf\xbdx\" (code 2)");
}

} // namespace
