/*
 * Computes palette colours on request from the stored hue and chroma.
 */
#include "ui/theme/color/tonal_palette.h"

namespace vantrel {

Argb TonalPalette::tone(double tone) const
{
    return argbFromHct(hue_, chroma_, tone);
}

} // namespace vantrel
