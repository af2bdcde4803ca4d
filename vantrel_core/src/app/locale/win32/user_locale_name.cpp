#include "app/locale/user_locale_name.h"

#include <array>
#include <windows.h>

namespace vantrel {

std::optional<std::u16string> userLocaleName()
{
    std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> name{};
    const int length = GetUserDefaultLocaleName(name.data(), static_cast<int>(name.size()));
    if (length <= 1) {
        return std::nullopt; // 0 is a failure; 1 would be the terminating NUL alone
    }
    // wchar_t is UTF-16 on Windows; the count includes the terminating NUL.
    return std::u16string(name.data(), name.data() + length - 1);
}

} // namespace vantrel
