#include "ui/theme/vantrel_theme.h"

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
    VantrelThemeData theme;
    theme.dark = dark;
    theme.contrast = contrast;
    theme.scheme = contrast == Contrast::high ? highContrastScheme(seed, dark) : tonalSpotScheme(seed, dark);
    return theme;
}

} // namespace vantrel
