#include "platform/installer_language/installer_language.h"

namespace vantrel {

// Only the Windows installer records a language.
std::optional<std::u16string> readInstallerLanguage(std::u16string_view)
{
    return std::nullopt;
}

} // namespace vantrel
