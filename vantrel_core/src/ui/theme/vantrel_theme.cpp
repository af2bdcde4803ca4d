/*
 * Builds the light and dark theme data from one shared seed, varying only the flag and scheme.
 */
#include "ui/theme/vantrel_theme.h"

namespace vantrel {

VantrelThemeData VantrelTheme::light()
{
    return base(false);
}

VantrelThemeData VantrelTheme::dark()
{
    return base(true);
}

VantrelThemeData VantrelTheme::base(bool dark)
{
    VantrelThemeData theme;
    theme.dark = dark;
    theme.scheme = tonalSpotScheme(seed, dark);
    return theme;
}

} // namespace vantrel
