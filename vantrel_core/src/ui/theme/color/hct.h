#pragma once

#include <cstdint>

namespace vantrel {

using Argb = std::uint32_t; // 0xAARRGGBB

// A colour as Material describes it: CAM16 hue (degrees) and chroma under the default viewing
// conditions, and tone, which is CIE L*.
struct Hct {
    double hue = 0.0;
    double chroma = 0.0;
    double tone = 0.0;
};

// The hue, chroma and tone of an opaque sRGB colour (alpha is ignored).
[[nodiscard]] Hct hctFromArgb(Argb argb);

// The opaque sRGB colour with exactly this hue and tone and as much of `chroma` as the gamut allows.
// Any hue is taken modulo 360; tones outside 0..100 give black or white.
[[nodiscard]] Argb argbFromHct(double hue, double chroma, double tone);

// CIE L* of an opaque sRGB colour.
[[nodiscard]] double lstarFromArgb(Argb argb);

// CIE Y of an opaque sRGB colour, 0 (black) to 100 (white): WCAG's relative luminance, in percent.
[[nodiscard]] double yFromArgb(Argb argb);

} // namespace vantrel
