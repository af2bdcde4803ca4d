#pragma once

#include "logic/models/battery_info.h"
#include "ui/theme/color/color_scheme.h"

namespace ampora {

// The colour scheme Ampora is shown in, the window's and the detailed page's alike: the maker's theme.
[[nodiscard]] vantrel::ColorScheme amporaScheme(bool dark);

// The colour a grade is shown in on the card and on the page. Excellent and worn keep one colour in both
// brightnesses; the others take the scheme's roles (good the primary, replace the error, unknown the
// outline).
[[nodiscard]] vantrel::Argb gradeColor(HealthGrade grade, const vantrel::ColorScheme& scheme);

} // namespace ampora
