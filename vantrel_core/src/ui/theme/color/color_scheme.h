#pragma once

#include <cstdint>

namespace vantrel {

using Argb = std::uint32_t; // 0xAARRGGBB

// Every colour a Material 3 view names by role.
struct ColorScheme {
    Argb primary, onPrimary, primaryContainer, onPrimaryContainer;
    Argb secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    Argb tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    Argb error, onError, errorContainer, onErrorContainer;
    Argb surface, surfaceDim, surfaceBright;
    Argb surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
        surfaceContainerHighest;
    Argb onSurface, surfaceVariant, onSurfaceVariant, outline, outlineVariant;
    Argb inverseSurface, inverseOnSurface, inversePrimary, surfaceTint, shadow, scrim;
    friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

// The Material 3 tonal-spot scheme (contrast 0) of `seed` for a light or a dark theme.
[[nodiscard]] ColorScheme tonalSpotScheme(Argb seed, bool dark);

// The same scheme for a desktop that asks for more contrast: the same palettes and surfaces, with every
// role that text is drawn in moved in tone, keeping its hue and chroma, until it reaches 4.5:1 on what it
// sits on: every surface, or for an on-role the colour it is on.
[[nodiscard]] ColorScheme highContrastScheme(Argb seed, bool dark);

} // namespace vantrel
