/*
 * Resolves a scheme role to the colour that shows: the same member pointer reads the light and the
 * dark scheme of one contrast level, and the blend interpolates between the two values, alpha
 * included.
 */
#include "ui/theme/theme_colors.h"

namespace vantrel {
namespace {

constexpr float kCardBorderOpacity = 0.5f;

} // namespace

QColor ThemeColors::mix(Argb light, Argb dark, double blend)
{
    const QColor a = QColor::fromRgba(light);
    const QColor b = QColor::fromRgba(dark);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * blend),
                            float(a.greenF() + (b.greenF() - a.greenF()) * blend),
                            float(a.blueF() + (b.blueF() - a.blueF()) * blend),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * blend));
}

QColor ThemeColors::of(Role role) const
{
    const ColorScheme& light = highContrast_ ? highContrastLight_ : light_;
    const ColorScheme& dark = highContrast_ ? highContrastDark_ : dark_;
    return mix(light.*role, dark.*role, blend_);
}

QColor ThemeColors::cardBorder() const
{
    QColor c = of(&ColorScheme::outlineVariant);
    // Replaces the role's own alpha instead of scaling it, so the border lets half of its ground
    // through at any blend.
    c.setAlphaF(kCardBorderOpacity);
    return c;
}

} // namespace vantrel
