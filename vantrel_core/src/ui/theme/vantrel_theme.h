#pragma once

#include "ui/theme/color/color_scheme.h"

namespace vantrel {

// One complete theme: the scheme from the maker's seed colour and the component settings that both
// brightnesses share.
struct VantrelThemeData {
    bool dark = false;
    ColorScheme scheme{};
    double buttonRadius = 10;
    double inputRadius = 10;
    double cardRadius = 12;
    double cardBorderOpacity = 0.5;
    double dividerSpace = 1;
};

// The light and the dark theme; they differ only in the brightness given to the scheme.
class VantrelTheme {
public:
    static constexpr Argb seed = 0xFF3D5AFE;

    [[nodiscard]] static VantrelThemeData light();
    [[nodiscard]] static VantrelThemeData dark();

private:
    [[nodiscard]] static VantrelThemeData base(bool dark);
};

} // namespace vantrel
