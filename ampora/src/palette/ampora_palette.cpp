/*
 * Picks the theme's light or dark scheme and maps a battery grade to a fixed colour or a scheme
 * role.
 */
#include "palette/ampora_palette.h"

#include "ui/theme/vantrel_theme.h"

namespace ampora {

vantrel::ColorScheme amporaScheme(bool dark)
{
    return (dark ? vantrel::VantrelTheme::dark() : vantrel::VantrelTheme::light()).scheme;
}

vantrel::Argb gradeColor(HealthGrade grade, const vantrel::ColorScheme& scheme)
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
        // Leaves the switch for the shared return, which a number outside the enum reaches as
        // well.
        break;
    }
    return scheme.outline;
}

} // namespace ampora
