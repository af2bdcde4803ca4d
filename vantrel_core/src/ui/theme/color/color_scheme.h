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

} // namespace vantrel
