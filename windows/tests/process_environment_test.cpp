/*
 * Checks the reading of environment variables and of the temporary folder against the real process
 * environment. The first test sets a variable through the system under a lower-case name and reads
 * it back under two other spellings. The second checks the form of the folder's path and that the
 * folder exists.
 */
#include "app/win32/process_environment.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

using vantrel::win32::environmentVariable;

TEST(ProcessEnvironment, NamesIgnoreCaseAndEmptyIsNotAbsent)
{
    const std::wstring longValue(5000, L'v');
    const struct {
        const char* what;
        const wchar_t* set; // null: removed
        std::optional<std::u16string> expected;
    } cases[] = {
        {"absent", nullptr, std::nullopt},
        {"empty", L"", u""},
        {"folder", L"D:\\Data\\", u"D:\\Data\\"},
        {"longer than any first guess", longValue.c_str(),
         std::u16string(longValue.begin(), longValue.end())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A null value removes the variable. That call may fail when there is nothing to remove,
        // so its result counts only for the other rows.
        ASSERT_TRUE(SetEnvironmentVariableW(L"vantrel_data_dir", c.set) || c.set == nullptr);
        // Compared as a whole, so a failure does not print thousands of characters.
        EXPECT_TRUE(environmentVariable(L"VANTREL_DATA_DIR") == c.expected);
        EXPECT_TRUE(environmentVariable(L"Vantrel_Data_Dir") == c.expected);
    }
}

TEST(ProcessEnvironment, TemporaryFolderHasNoTrailingSeparator)
{
    const std::u16string folder = vantrel::win32::temporaryFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), u'\\');
    // wchar_t is 16 bits wide on Windows, so the UTF-16 path can be passed without conversion.
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(folder.c_str()));
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace
