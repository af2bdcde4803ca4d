#pragma once

#include "ui/theme/color/tonal_palette.h"

namespace vantrel {

// WCAG 2's least contrast for text of any size (level AA).
inline constexpr double kTextContrast = 4.5;

// WCAG 2 contrast ratio of two opaque sRGB colours, in either order: 1 (same luminance) to 21 (black and
// white). Alpha is ignored.
[[nodiscard]] double contrastRatio(Argb a, Argb b);

// `colour` laid at `opacity` (0..1) over the opaque `backdrop`, as close to `colour` as drawing it in 8 bits
// can come: the opacity rounded up to a whole 8-bit step, each channel rounded towards `colour`. Text in
// `colour` that reaches a ratio on it reaches it however a renderer rounds. The colour's own alpha is
// ignored; the result is opaque.
[[nodiscard]] Argb closestBlend(Argb colour, double opacity, Argb backdrop);

// The tone of `palette` nearest to `tone` at which its colour reaches `ratio` against `background`: `tone`
// itself when it already does, else a darker one when `tone` is at most the background's, a lighter one
// otherwise (the other way when only that way can). Measured on the rounded colour, so the colour at the
// returned tone reaches the ratio; when no tone does, the end of the scale that comes nearest.
[[nodiscard]] double toneReaching(const TonalPalette& palette, double tone, Argb background, double ratio);

} // namespace vantrel
