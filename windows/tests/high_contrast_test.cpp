#include "platform/desktop/win32/high_contrast.h"
#include "platform/desktop/win32/registry_watch.h"
#include "registry_value.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace {

using wintest::ScopedRegistryKey;

const wchar_t* const kHighContrastKey = L"Control Panel\\Accessibility\\HighContrast";

// A REG_SZ value's bytes, terminator included; Windows keeps the setting's flags so, as a number in text.
[[nodiscard]] std::vector<BYTE> text(std::wstring_view value)
{
    std::vector<BYTE> bytes = wintest::utf16Bytes(value);
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

// Wine answers SPI_GETHIGHCONTRAST with no flags whatever its registry holds (its call is a stub, and it
// refuses SPI_SETHIGHCONTRAST), so only "off" can be seen here; and that the system takes the call as we
// make it, since a wrong size would fail it and give no flags at all.
TEST(HighContrast, TheSystemAnswersOurCallAndWineSaysOff)
{
    const struct {
        const char* story;
        std::optional<std::wstring_view> flags;
    } cases[] = {
        {"no setting stored", std::nullopt},
        {"stored as off", L"126"},
        {"stored as on, which Wine does not read", L"127"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        const ScopedRegistryKey key(HKEY_CURRENT_USER, kHighContrastKey);
        if (c.flags) {
            ASSERT_TRUE(key.set(L"Flags", REG_SZ, text(*c.flags)));
        }
        EXPECT_EQ(vantrel::highContrastFlags(), 0u);
        EXPECT_FALSE(vantrel::windowsHighContrastOn());
    }
}

// Every change under the key wakes the watch once it is armed for it; a change the system was not asked
// about does not.
TEST(RegistryWatch, WakesOncePerArmedChangeOfTheKeysValues)
{
    const ScopedRegistryKey key(HKEY_CURRENT_USER, kHighContrastKey);
    ASSERT_TRUE(key.set(L"Flags", REG_SZ, text(L"126")));
    vantrel::RegistryWatch watch(kHighContrastKey);
    ASSERT_NE(watch.event(), nullptr);
    const auto woken = [&watch] { return WaitForSingleObject(watch.event(), 0) == WAIT_OBJECT_0; };
    EXPECT_FALSE(woken()) << "nothing has changed yet";

    ASSERT_TRUE(key.set(L"Flags", REG_SZ, text(L"127")));
    EXPECT_TRUE(woken());
    EXPECT_FALSE(woken()) << "one change wakes it once";

    ASSERT_TRUE(key.set(L"Flags", REG_SZ, text(L"126")));
    EXPECT_FALSE(woken()) << "not armed again, so not told";

    ASSERT_TRUE(watch.arm());
    ASSERT_TRUE(key.set(L"HighContrastScheme", REG_SZ, text(L"High Contrast Black")));
    EXPECT_TRUE(woken()) << "any value under the key";
}

TEST(RegistryWatch, AKeyThatIsNotThereIsNotWatched)
{
    const ScopedRegistryKey key(HKEY_CURRENT_USER, L"Software\\Vantrel\\no such key");
    vantrel::RegistryWatch watch(L"Software\\Vantrel\\no such key");
    EXPECT_EQ(watch.event(), nullptr);
    EXPECT_FALSE(watch.arm());
}

} // namespace
