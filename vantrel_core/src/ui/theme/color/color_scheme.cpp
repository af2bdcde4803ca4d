/*
 * Turns one seed colour into a full set of role colours. The seed gives a hue, the hue gives five
 * of the six tonal palettes, and each role then picks a palette and a tone for the light or the
 * dark theme. The result depends on nothing but the two arguments.
 */
#include "ui/theme/color/color_scheme.h"

#include "ui/theme/color/hct.h"
#include "ui/theme/color/tonal_palette.h"

#include <cmath>

namespace vantrel {

ColorScheme tonalSpotScheme(Argb seed, bool dark)
{
    // Only the seed's hue survives; each palette fixes its own chroma.
    const double hue = hctFromArgb(seed).hue;
    const TonalPalette primary(hue, 36.0);
    const TonalPalette secondary(hue, 16.0);
    // Turned 60 degrees around the hue circle and wrapped: a hue of 330 becomes 390, then 30.
    const TonalPalette tertiary(std::fmod(hue + 60.0, 360.0), 24.0);
    const TonalPalette neutral(hue, 6.0);
    const TonalPalette neutralVariant(hue, 8.0);
    // Fixed hue and chroma, so errors keep their colour whatever the seed.
    const TonalPalette error(25.0, 84.0);

    // Tone of a role in the light theme, then in the dark one; at contrast 0 none needs adjusting.
    const auto at = [dark](const TonalPalette& palette, double light, double darkTone) {
        return palette.tone(dark ? darkTone : light);
    };

    ColorScheme s{};
    s.primary = at(primary, 40, 80);
    // A role and its "on" partner stay 60 tones apart in both themes, 40 against 100 and 80
    // against 20, which keeps text readable; changing one tone means checking the other.
    s.onPrimary = at(primary, 100, 20);
    s.primaryContainer = at(primary, 90, 30);
    s.onPrimaryContainer = at(primary, 30, 90);
    s.secondary = at(secondary, 40, 80);
    s.onSecondary = at(secondary, 100, 20);
    s.secondaryContainer = at(secondary, 90, 30);
    s.onSecondaryContainer = at(secondary, 30, 90);
    s.tertiary = at(tertiary, 40, 80);
    s.onTertiary = at(tertiary, 100, 20);
    s.tertiaryContainer = at(tertiary, 90, 30);
    s.onTertiaryContainer = at(tertiary, 30, 90);
    s.error = at(error, 40, 80);
    s.onError = at(error, 100, 20);
    s.errorContainer = at(error, 90, 30);
    s.onErrorContainer = at(error, 30, 90);
    s.surface = at(neutral, 98, 6);
    s.surfaceDim = at(neutral, 87, 6);
    s.surfaceBright = at(neutral, 98, 24);
    // From lowest to highest the containers darken in the light theme (100 down to 90) and lighten
    // in the dark one (4 up to 22).
    s.surfaceContainerLowest = at(neutral, 100, 4);
    s.surfaceContainerLow = at(neutral, 96, 10);
    s.surfaceContainer = at(neutral, 94, 12);
    s.surfaceContainerHigh = at(neutral, 92, 17);
    s.surfaceContainerHighest = at(neutral, 90, 22);
    s.onSurface = at(neutral, 10, 90);
    s.surfaceVariant = at(neutralVariant, 90, 30);
    s.onSurfaceVariant = at(neutralVariant, 30, 80);
    s.outline = at(neutralVariant, 50, 60);
    s.outlineVariant = at(neutralVariant, 80, 30);
    s.inverseSurface = at(neutral, 20, 90);
    s.inverseOnSurface = at(neutral, 95, 20);
    // The primary tones swapped, since this colour sits on inverseSurface, which is dark in the
    // light theme and light in the dark one.
    s.inversePrimary = at(primary, 80, 40);
    s.surfaceTint = at(primary, 40, 80);
    s.shadow = at(neutral, 0, 0);
    s.scrim = at(neutral, 0, 0);
    return s;
}

} // namespace vantrel
