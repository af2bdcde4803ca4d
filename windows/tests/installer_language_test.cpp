/*
 * Checks how the installer's language is looked up in the registry: under the product's own key,
 * first for the current user and then for the machine. Each case clears both keys, writes raw
 * values and compares the reader's answer. A user's value of the wrong type or too long lets the
 * search go on to the machine, while an empty text counts as found and ends it.
 */
#include "platform/installer_language/installer_language.h"
#include "registry_value.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using wintest::dwordBytes;
using wintest::ScopedRegistryKey;
using wintest::utf16Bytes;

const wchar_t* const kSubkey = L"Software\\Vantrel\\ampora";
const wchar_t* const kValue = L"InstallerLanguage";

using wintest::Stored;

// A text value with its terminator: the UTF-16 bytes and then two zero bytes, which make one wide
// NUL. The row without a terminator builds its value directly instead.
[[nodiscard]] Stored text(std::wstring_view value)
{
    std::vector<BYTE> bytes = utf16Bytes(value);
    bytes.insert(bytes.end(), {0, 0});
    return {REG_SZ, bytes};
}

TEST(InstallerLanguage, CurrentUserFirstThenMachine)
{
    // The two sides of the length limit, terminator not counted: 63 characters are read, 64 are
    // refused.
    const std::wstring chars63(63, L'x');
    const std::wstring chars64(64, L'x');
    const struct {
        const char* what;
        std::optional<Stored> user;
        std::optional<Stored> machine;
        std::optional<std::u16string> expected;
    } cases[] = {
        {"nowhere", std::nullopt, std::nullopt, std::nullopt},
        {"user wins, machine not read", text(L"ru"), text(L"de"), u"ru"},
        {"machine only", std::nullopt, text(L"de"), u"de"},
        {"user's DWORD refused", Stored{REG_DWORD, dwordBytes(7)}, text(L"de"), u"de"},
        {"user's DWORD refused, nothing else", Stored{REG_DWORD, dwordBytes(7)}, std::nullopt, std::nullopt},
        {"user's empty text stops the search", text(L""), text(L"de"), u""},
        {"trimmed", text(L" de\t"), std::nullopt, u"de"},
        {"63 characters fit", text(chars63), std::nullopt, std::u16string(63, u'x')},
        {"64 characters are too long", text(chars64), std::nullopt, std::nullopt},
        {"64 characters at the user, machine next", text(chars64), text(L"de"), u"de"},
        {"text after a NUL is dropped", text(std::wstring(L"ru\0english", 10)), std::nullopt, u"ru"},
        {"machine's text after a NUL", std::nullopt, text(std::wstring(L"pt\0xx", 5)), u"pt"},
        {"no terminator stored", Stored{REG_SZ, utf16Bytes(L"ja")}, std::nullopt, u"ja"},
        {"binary refused", Stored{REG_BINARY, utf16Bytes(L"ko")}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both keys are cleared here and again at the end of the row, so no row sees values left
        // by the one before.
        const ScopedRegistryKey user(HKEY_CURRENT_USER, kSubkey);
        const ScopedRegistryKey machine(HKEY_LOCAL_MACHINE, kSubkey);
        if (c.user) {
            ASSERT_TRUE(user.set(kValue, c.user->type, c.user->bytes));
        }
        if (c.machine) {
            ASSERT_TRUE(machine.set(kValue, c.machine->type, c.machine->bytes));
        }
        EXPECT_EQ(vantrel::readInstallerLanguage(u"ampora"), c.expected);
    }
}

// The product's id names the key: another product's value is not ours.
TEST(InstallerLanguage, ReadsOnlyTheProductsOwnKey)
{
    const ScopedRegistryKey other(HKEY_CURRENT_USER, L"Software\\Vantrel\\another");
    ASSERT_TRUE(other.set(kValue, REG_SZ, text(L"fr").bytes));
    // These two guards write nothing; they clear the product's own key, so the first lookup has
    // only the other product's value to pick up by mistake.
    const ScopedRegistryKey user(HKEY_CURRENT_USER, kSubkey);
    const ScopedRegistryKey machine(HKEY_LOCAL_MACHINE, kSubkey);
    EXPECT_EQ(vantrel::readInstallerLanguage(u"ampora"), std::nullopt);
    EXPECT_EQ(vantrel::readInstallerLanguage(u"another"), u"fr");
}

} // namespace
