#pragma once

#include "logic/models/battery_info.h"
#include "ui/theme/color/color_scheme.h"
#include "ui/theme/vantrel_theme.h"

namespace ampora {

// The colour scheme Ampora is shown in, the window's and the detailed page's alike: the maker's theme.
[[nodiscard]] vantrel::ColorScheme amporaScheme(bool dark,
                                                vantrel::Contrast contrast = vantrel::Contrast::standard);

// How strong the tint behind a grade's badge is: the grade's colour at this opacity over the card.
inline constexpr double kBadgeTint = 0.12;

// The colour a grade is shown in on the card and on the page. Excellent and worn keep one colour in both
// brightnesses; the others take the scheme's roles (good the primary, replace the error, unknown the
// outline). At high contrast each moves in tone, keeping its hue and chroma, until the card's figure and
// the badge's label (on the colour's tint over the card, surfaceContainerLow) both reach 4.5:1; pass the
// high-contrast scheme then.
[[nodiscard]] vantrel::Argb gradeColor(HealthGrade grade, const vantrel::ColorScheme& scheme,
                                       vantrel::Contrast contrast = vantrel::Contrast::standard);

} // namespace ampora
