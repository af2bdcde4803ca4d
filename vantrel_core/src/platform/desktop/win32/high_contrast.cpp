/*
 * Reads the high-contrast flags afresh on each call and tests the on bit.
 */
#include "platform/desktop/win32/high_contrast.h"

#include <windows.h>

namespace vantrel {

std::optional<std::uint32_t> highContrastFlags() noexcept
{
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0)) {
        return std::nullopt;
    }
    return setting.dwFlags;
}

bool windowsHighContrastOn() noexcept
{
    const std::optional<std::uint32_t> flags = highContrastFlags();
    // Other flags can be set while high contrast is off, so a nonzero value proves nothing.
    return flags && (*flags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace vantrel
