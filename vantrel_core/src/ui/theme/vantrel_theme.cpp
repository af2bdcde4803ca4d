#include "ui/theme/vantrel_theme.h"

#include <array>

namespace vantrel {

VantrelThemeData VantrelTheme::light(Contrast contrast)
{
    return base(false, contrast);
}

VantrelThemeData VantrelTheme::dark(Contrast contrast)
{
    return base(true, contrast);
}

VantrelThemeData VantrelTheme::base(bool dark, Contrast contrast)
{
    const auto make = [](bool isDark, Contrast c) {
        VantrelThemeData theme;
        theme.dark = isDark;
        theme.contrast = c;
        theme.scheme = c == Contrast::high ? highContrastScheme(seed, isDark) : tonalSpotScheme(seed, isDark);
        return theme;
    };
    // The seed is fixed: each scheme is worked out once, not at every colour a binding asks for.
    static const std::array<VantrelThemeData, 4> themes{
        make(false, Contrast::standard), make(true, Contrast::standard), make(false, Contrast::high),
        make(true, Contrast::high)};
    return themes[(contrast == Contrast::high ? 2 : 0) + (dark ? 1 : 0)];
}

} // namespace vantrel
