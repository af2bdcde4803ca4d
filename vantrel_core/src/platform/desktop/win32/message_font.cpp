#include "platform/desktop/win32/message_font.h"

#include <cwchar>
#include <windows.h>

namespace vantrel {

std::u16string messageFontFace()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0) == 0) {
        return {};
    }
    const wchar_t* const face = metrics.lfMessageFont.lfFaceName;
    // The name is at most LF_FACESIZE units, its NUL included; one without a NUL is not trusted.
    const std::size_t length = wcsnlen(face, LF_FACESIZE);
    if (length == LF_FACESIZE) {
        return {};
    }
    return std::u16string(face, face + length);
}

} // namespace vantrel
