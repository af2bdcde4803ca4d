#pragma once

#include "ui/theme/color/color_scheme.h"

namespace vantrel {

// Whether the desktop asks for more contrast than the scheme's own.
enum class Contrast { standard, high };

// One complete theme: the scheme from the maker's seed colour and the component settings that both
// brightnesses share.
struct VantrelThemeData {
    bool dark = false;
    Contrast contrast = Contrast::standard;
    ColorScheme scheme{};
    double buttonRadius = 10;
    double inputRadius = 10;
    double cardRadius = 12;
    double cardBorderOpacity = 0.5;
    double dividerSpace = 1;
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
