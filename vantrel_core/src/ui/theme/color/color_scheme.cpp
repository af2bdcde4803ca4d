#include "ui/theme/color/color_scheme.h"

#include "ui/theme/color/contrast.h"
#include "ui/theme/color/hct.h"
#include "ui/theme/color/tonal_palette.h"

#include <cmath>

namespace vantrel {
namespace {

struct Palettes {
    TonalPalette primary, secondary, tertiary, neutral, neutralVariant, error;
};

[[nodiscard]] Palettes tonalSpotPalettes(Argb seed)
{
    // Only the seed's hue survives; each palette fixes its own chroma.
    const double hue = hctFromArgb(seed).hue;
    return {
        .primary = TonalPalette(hue, 36.0),
        .secondary = TonalPalette(hue, 16.0),
        .tertiary = TonalPalette(std::fmod(hue + 60.0, 360.0), 24.0),
        .neutral = TonalPalette(hue, 6.0),
        .neutralVariant = TonalPalette(hue, 8.0),
        .error = TonalPalette(25.0, 84.0),
    };
}

// A role, the palette it takes its colour from, its tone in the light theme and in the dark one, and, for
// a role that text is drawn in, the role that text sits on. Contrast only grows with the distance in tone,
// so text that reaches a ratio on the highest surface container (the darkest in the light theme, the
// lightest in the dark one) reaches it on the surface and every other container too. A ground that moves
// itself comes earlier in the table.
struct Role {
    Argb ColorScheme::*member;
    TonalPalette Palettes::*palette;
    double light;
    double dark;
    Argb ColorScheme::*ground = nullptr;
};

constexpr Argb ColorScheme::*kOnSurfaces = &ColorScheme::surfaceContainerHighest;

constexpr Role kRoles[] = {
    {&ColorScheme::primary, &Palettes::primary, 40, 80, kOnSurfaces},
    {&ColorScheme::onPrimary, &Palettes::primary, 100, 20, &ColorScheme::primary},
    {&ColorScheme::primaryContainer, &Palettes::primary, 90, 30},
    {&ColorScheme::onPrimaryContainer, &Palettes::primary, 30, 90, &ColorScheme::primaryContainer},
    {&ColorScheme::secondary, &Palettes::secondary, 40, 80, kOnSurfaces},
    {&ColorScheme::onSecondary, &Palettes::secondary, 100, 20, &ColorScheme::secondary},
    {&ColorScheme::secondaryContainer, &Palettes::secondary, 90, 30},
    {&ColorScheme::onSecondaryContainer, &Palettes::secondary, 30, 90, &ColorScheme::secondaryContainer},
    {&ColorScheme::tertiary, &Palettes::tertiary, 40, 80, kOnSurfaces},
    {&ColorScheme::onTertiary, &Palettes::tertiary, 100, 20, &ColorScheme::tertiary},
    {&ColorScheme::tertiaryContainer, &Palettes::tertiary, 90, 30},
    {&ColorScheme::onTertiaryContainer, &Palettes::tertiary, 30, 90, &ColorScheme::tertiaryContainer},
    {&ColorScheme::error, &Palettes::error, 40, 80, kOnSurfaces},
    {&ColorScheme::onError, &Palettes::error, 100, 20, &ColorScheme::error},
    {&ColorScheme::errorContainer, &Palettes::error, 90, 30},
    {&ColorScheme::onErrorContainer, &Palettes::error, 30, 90, &ColorScheme::errorContainer},
    {&ColorScheme::surface, &Palettes::neutral, 98, 6},
    {&ColorScheme::surfaceDim, &Palettes::neutral, 87, 6},
    {&ColorScheme::surfaceBright, &Palettes::neutral, 98, 24},
    {&ColorScheme::surfaceContainerLowest, &Palettes::neutral, 100, 4},
    {&ColorScheme::surfaceContainerLow, &Palettes::neutral, 96, 10},
    {&ColorScheme::surfaceContainer, &Palettes::neutral, 94, 12},
    {&ColorScheme::surfaceContainerHigh, &Palettes::neutral, 92, 17},
    {&ColorScheme::surfaceContainerHighest, &Palettes::neutral, 90, 22},
    {&ColorScheme::onSurface, &Palettes::neutral, 10, 90, kOnSurfaces},
    {&ColorScheme::surfaceVariant, &Palettes::neutralVariant, 90, 30},
    {&ColorScheme::onSurfaceVariant, &Palettes::neutralVariant, 30, 80, kOnSurfaces},
    {&ColorScheme::outline, &Palettes::neutralVariant, 50, 60, kOnSurfaces},
    {&ColorScheme::outlineVariant, &Palettes::neutralVariant, 80, 30},
    {&ColorScheme::inverseSurface, &Palettes::neutral, 20, 90},
    {&ColorScheme::inverseOnSurface, &Palettes::neutral, 95, 20, &ColorScheme::inverseSurface},
    {&ColorScheme::inversePrimary, &Palettes::primary, 80, 40, &ColorScheme::inverseSurface},
    {&ColorScheme::surfaceTint, &Palettes::primary, 40, 80},
    {&ColorScheme::shadow, &Palettes::neutral, 0, 0},
    {&ColorScheme::scrim, &Palettes::neutral, 0, 0},
};

[[nodiscard]] ColorScheme schemeOf(const Palettes& palettes, bool dark)
{
    ColorScheme s{};
    for (const Role& role : kRoles) {
        s.*role.member = (palettes.*role.palette).tone(dark ? role.dark : role.light);
    }
    return s;
}

} // namespace

ColorScheme tonalSpotScheme(Argb seed, bool dark)
{
    // At contrast 0 no tone needs adjusting.
    return schemeOf(tonalSpotPalettes(seed), dark);
}

ColorScheme highContrastScheme(Argb seed, bool dark)
{
    const Palettes palettes = tonalSpotPalettes(seed);
    ColorScheme s = schemeOf(palettes, dark);
    for (const Role& role : kRoles) {
        if (role.ground != nullptr) {
            const TonalPalette& palette = palettes.*role.palette;
            const double tone = dark ? role.dark : role.light;
            s.*role.member = palette.tone(toneReaching(palette, tone, s.*role.ground, kTextContrast));
        }
    }
    return s;
}

} // namespace vantrel
