#include "platform/installer_language/installer_language.h"

#include <array>
#include <windows.h>

namespace vantrel {
namespace {

using RegGetValueWFunction = LSTATUS(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);

// advapi32 is looked up on every read: the read happens once per start and nothing is kept.
class Advapi32 {
public:
    Advapi32() : module_(LoadLibraryW(L"advapi32.dll")) {}
    ~Advapi32()
    {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }
    Advapi32(const Advapi32&) = delete;
    Advapi32& operator=(const Advapi32&) = delete;

    [[nodiscard]] RegGetValueWFunction regGetValue() const
    {
        if (module_ == nullptr) {
            return nullptr;
        }
        return reinterpret_cast<RegGetValueWFunction>(
            reinterpret_cast<void*>(GetProcAddress(module_, "RegGetValueW")));
    }

private:
    HMODULE module_;
};

[[nodiscard]] std::optional<std::u16string> readRegistryValue(HKEY root, std::u16string_view appId)
{
    const Advapi32 advapi32;
    const RegGetValueWFunction regGetValue = advapi32.regGetValue();
    if (regGetValue == nullptr) {
        return std::nullopt;
    }
    std::wstring subkey = L"Software\\Vantrel\\";
    subkey.append(appId.begin(), appId.end());
    const std::wstring valueName = L"InstallerLanguage";
    // 128 bytes: 63 characters and the terminating NUL; a longer value is refused by the call.
    std::array<char16_t, 64> data{};
    DWORD size = sizeof data;
    const LSTATUS status =
        regGetValue(root, subkey.c_str(), valueName.c_str(), RRF_RT_REG_SZ, nullptr, data.data(), &size);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return registryText(data.data(), data.size(), size);
}

} // namespace

std::optional<std::u16string> readInstallerLanguage(std::u16string_view appId)
{
    try {
        return firstRegistryText([appId](RegistryRoot root) {
            return readRegistryValue(
                root == RegistryRoot::currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, appId);
        });
    } catch (...) {
        // Best effort: an allocation failure only means no installer language.
        return std::nullopt;
    }
}

} // namespace vantrel
