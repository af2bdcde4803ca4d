#pragma once

#include "ui/theme/color/color_scheme.h"

namespace vantrel {

// Whether the desktop asks for more contrast than the scheme's own.
enum class Contrast { standard, high };

// One theme's colours: the scheme from the maker's seed colour for one brightness and contrast.
struct VantrelThemeData {
    bool dark = false;
    Contrast contrast = Contrast::standard;
    ColorScheme scheme{};
};

// The light and the dark theme; they differ only in the brightness given to the scheme. At high contrast
// the scheme is the one whose every text reaches 4.5:1.
class VantrelTheme {
public:
    static constexpr Argb seed = 0xFF3D5AFE;

    [[nodiscard]] static VantrelThemeData light(Contrast contrast = Contrast::standard);
    [[nodiscard]] static VantrelThemeData dark(Contrast contrast = Contrast::standard);

private:
    [[nodiscard]] static VantrelThemeData base(bool dark, Contrast contrast);
};

} // namespace vantrel
