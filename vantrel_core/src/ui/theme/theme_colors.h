#pragma once

#include "ui/theme/vantrel_theme.h"

#include <QColor>

namespace vantrel {

// The theme's colours as they show: each role of the scheme between its light and its dark value as far as
// a blend has gone, from the high-contrast schemes while the desktop asks for more contrast; and the places
// the views colour by name, each from a role.
class ThemeColors {
public:
    using Role = Argb ColorScheme::*;

    ThemeColors(bool highContrast, double blend) : highContrast_(highContrast), blend_(blend) {}

    // Channel by channel, `light` at 0 and `dark` at 1.
    [[nodiscard]] static QColor mix(Argb light, Argb dark, double blend);

    [[nodiscard]] bool highContrast() const { return highContrast_; }
    void setHighContrast(bool high) { highContrast_ = high; }
    [[nodiscard]] double blend() const { return blend_; }
    void setBlend(double blend) { blend_ = blend; }

    [[nodiscard]] QColor of(Role role) const;
    [[nodiscard]] QColor windowBackground() const { return of(&ColorScheme::surfaceContainerLowest); }
    [[nodiscard]] QColor headerBackground() const { return of(&ColorScheme::surface); }
    [[nodiscard]] QColor cardBackground() const { return of(&ColorScheme::surfaceContainerLow); }
    [[nodiscard]] QColor footerBackground() const { return of(&ColorScheme::surfaceContainerLowest); }
    [[nodiscard]] QColor cardBorder() const;
    // Material 3's plain tooltip. Opaque, so that nothing under the tip takes from its text's contrast.
    [[nodiscard]] QColor tooltipBackground() const { return of(&ColorScheme::inverseSurface); }
    [[nodiscard]] QColor tooltipText() const { return of(&ColorScheme::inverseOnSurface); }
    [[nodiscard]] QColor focusRing() const { return of(&ColorScheme::primary); }

private:
    const ColorScheme light_ = VantrelTheme::light().scheme;
    const ColorScheme dark_ = VantrelTheme::dark().scheme;
    const ColorScheme highContrastLight_ = VantrelTheme::light(Contrast::high).scheme;
    const ColorScheme highContrastDark_ = VantrelTheme::dark(Contrast::high).scheme;
    bool highContrast_;
    double blend_;
};

} // namespace vantrel
