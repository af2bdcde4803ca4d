#include "platform/installer_language/installer_language.h"

#include <algorithm>

namespace vantrel {
namespace {

// White space as Unicode defines it, plus the byte-order mark, so that the result matches
// what a Qt trim of the same text would leave.
[[nodiscard]] bool isWhiteSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

} // namespace

std::optional<std::u16string>
firstRegistryText(const std::function<std::optional<std::u16string>(RegistryRoot)>& read)
{
    if (auto text = read(RegistryRoot::currentUser)) {
        return text;
    }
    return read(RegistryRoot::localMachine);
}

std::optional<std::u16string> registryText(const char16_t* data, std::size_t capacityUnits,
                                           std::uint32_t byteCount)
{
    if (byteCount < 2) {
        return std::nullopt;
    }
    const std::size_t units = std::min<std::size_t>(byteCount / 2, capacityUnits);
    std::u16string_view text(data, units);
    text = text.substr(0, text.find(u'\0'));
    while (!text.empty() && isWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return std::u16string(text);
}

} // namespace vantrel
