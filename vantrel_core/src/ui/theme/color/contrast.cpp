#include "ui/theme/color/contrast.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vantrel {

double contrastRatio(Argb a, Argb b)
{
    const double ya = yFromArgb(a) / 100.0;
    const double yb = yFromArgb(b) / 100.0;
    return (std::max(ya, yb) + 0.05) / (std::min(ya, yb) + 0.05);
}

Argb closestBlend(Argb colour, double opacity, Argb backdrop)
{
    // Less than a millionth of a step is the opacity's own rounding, not a step more.
    const double o = std::ceil(std::clamp(opacity, 0.0, 1.0) * 255.0 - 1e-6) / 255.0;
    Argb out = 0xFF000000u;
    for (const int shift : {16, 8, 0}) {
        const double top = (colour >> shift) & 0xFF;
        const double bottom = (backdrop >> shift) & 0xFF;
        const double exact = top * o + bottom * (1.0 - o);
        out |= static_cast<Argb>(top > bottom ? std::ceil(exact) : std::floor(exact)) << shift;
    }
    return out;
}

double toneReaching(const TonalPalette& palette, double tone, Argb background, double ratio)
{
    const auto reaches = [&](double t) { return contrastRatio(palette.tone(t), background) >= ratio; };
    if (reaches(tone)) {
        return tone;
    }
    // Black and white are at the ends of every palette.
    bool darker = tone <= lstarFromArgb(background);
    if (!reaches(darker ? 0.0 : 100.0)) {
        if (!reaches(darker ? 100.0 : 0.0)) {
            return contrastRatio(0xFF000000u, background) >= contrastRatio(0xFFFFFFFFu, background) ? 0.0
                                                                                                    : 100.0;
        }
        darker = !darker;
    }
    // `far` always reaches the ratio and `near` never does; halving the gap between them keeps that, even
    // where rounding to 8 bits makes the contrast step back a little, so `far` is the answer.
    double near = tone;
    double far = darker ? 0.0 : 100.0;
    for (int step = 0; step < 24 && std::abs(far - near) > 1e-4; ++step) {
        const double mid = (near + far) / 2.0;
        (reaches(mid) ? far : near) = mid;
    }
    return far;
}

} // namespace vantrel
