#pragma once

// Registry values that a test writes in the private Wine prefix and removes again.

#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace wintest {

// Removes the whole key `subkey` under `root` when it goes, so that each case starts clean.
class ScopedRegistryKey {
public:
    ScopedRegistryKey(HKEY root, std::wstring subkey) : root_(root), subkey_(std::move(subkey))
    {
        RegDeleteTreeW(root_, subkey_.c_str());
    }
    ~ScopedRegistryKey() { RegDeleteTreeW(root_, subkey_.c_str()); }
    ScopedRegistryKey(const ScopedRegistryKey&) = delete;
    ScopedRegistryKey& operator=(const ScopedRegistryKey&) = delete;

    // Stores `bytes` as they are, with `type`: embedded NULs and missing terminators included.
    [[nodiscard]] bool set(const wchar_t* name, DWORD type, const std::vector<BYTE>& bytes) const
    {
        HKEY key = nullptr;
        if (RegCreateKeyExW(root_, subkey_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS) {
            return false;
        }
        const LSTATUS status =
            RegSetValueExW(key, name, 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
        RegCloseKey(key);
        return status == ERROR_SUCCESS;
    }

private:
    HKEY root_;
    std::wstring subkey_;
};

// The UTF-16 bytes of `text`, which may hold NULs; the terminator is the caller's to add.
[[nodiscard]] inline std::vector<BYTE> utf16Bytes(std::wstring_view text)
{
    const auto* first = reinterpret_cast<const BYTE*>(text.data());
    return {first, first + text.size() * sizeof(wchar_t)};
}

// A value's type and bytes as something left them in the registry.
struct Stored {
    DWORD type;
    std::vector<BYTE> bytes;
};

[[nodiscard]] inline std::vector<BYTE> dwordBytes(DWORD value)
{
    const auto* first = reinterpret_cast<const BYTE*>(&value);
    return {first, first + sizeof value};
}

} // namespace wintest
