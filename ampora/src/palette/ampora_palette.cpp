#include "palette/ampora_palette.h"

#include "ui/theme/color/contrast.h"
#include "ui/theme/color/hct.h"
#include "ui/theme/color/tonal_palette.h"

namespace ampora {
namespace {

[[nodiscard]] vantrel::Argb standardGradeColor(HealthGrade grade, const vantrel::ColorScheme& scheme)
{
    switch (grade) {
    case HealthGrade::excellent:
        return 0xFF2E7D32;
    case HealthGrade::good:
        return scheme.primary;
    case HealthGrade::worn:
        return 0xFFEF6C00;
    case HealthGrade::replace:
        return scheme.error;
    case HealthGrade::unknown:
        break;
    }
    return scheme.outline;
}

} // namespace

vantrel::ColorScheme amporaScheme(bool dark, vantrel::Contrast contrast)
{
    return (dark ? vantrel::VantrelTheme::dark(contrast) : vantrel::VantrelTheme::light(contrast)).scheme;
}

vantrel::Argb gradeColor(HealthGrade grade, const vantrel::ColorScheme& scheme, vantrel::Contrast contrast)
{
    vantrel::Argb colour = standardGradeColor(grade, scheme);
    if (contrast == vantrel::Contrast::standard) {
        return colour;
    }
    // The badge's tint lies between the colour and the card, so a label that reaches the ratio on it
    // reaches it on the card too. The tint follows the colour a little, so each move asks for a smaller
    // one; a few rounds settle it.
    const vantrel::Argb card = scheme.surfaceContainerLow;
    const vantrel::Hct hct = vantrel::hctFromArgb(colour);
    const vantrel::TonalPalette palette(hct.hue, hct.chroma);
    double tone = hct.tone;
    for (int round = 0; round < 8; ++round) {
        const vantrel::Argb badge = vantrel::closestBlend(colour, kBadgeTint, card);
        if (vantrel::contrastRatio(colour, badge) >= vantrel::kTextContrast) {
            break;
        }
        tone = vantrel::toneReaching(palette, tone, badge, vantrel::kTextContrast);
        colour = palette.tone(tone);
    }
    return colour;
}

} // namespace ampora
