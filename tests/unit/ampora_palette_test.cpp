#include "palette/ampora_palette.h"
#include "ui/theme/color/contrast.h"
#include "ui/theme/color/hct.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

using ampora::HealthGrade;
using vantrel::Argb;
using vantrel::Contrast;

namespace {

[[nodiscard]] std::string hex(Argb argb)
{
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(argb));
    return text;
}

// `colour` at `alpha` over `backdrop` as an 8-bit renderer draws it.
[[nodiscard]] Argb drawn(Argb colour, double alpha, Argb backdrop)
{
    Argb out = 0xFF000000u;
    for (const int shift : {16, 8, 0}) {
        const double exact =
            ((colour >> shift) & 0xFF) * alpha + ((backdrop >> shift) & 0xFF) * (1.0 - alpha);
        out |= static_cast<Argb>(std::lround(exact)) << shift;
    }
    return out;
}

const struct {
    const char* name;
    HealthGrade grade;
} kGrades[] = {
    {"excellent", HealthGrade::excellent}, {"good", HealthGrade::good},       {"worn", HealthGrade::worn},
    {"replace", HealthGrade::replace},     {"unknown", HealthGrade::unknown},
};

// Without more contrast: the grades that take the scheme's roles are those roles, and the two fixed ones
// are the same in both brightnesses and none of the roles.
TEST(GradeColours, WithoutMoreContrastTheyAreTheSchemesRolesOrFixed)
{
    const vantrel::ColorScheme light = ampora::amporaScheme(false);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const vantrel::ColorScheme scheme = ampora::amporaScheme(dark);
        const struct {
            HealthGrade grade;
            Argb colour;
        } cases[] = {
            {HealthGrade::excellent, ampora::gradeColor(HealthGrade::excellent, light)},
            {HealthGrade::good, scheme.primary},
            {HealthGrade::worn, ampora::gradeColor(HealthGrade::worn, light)},
            {HealthGrade::replace, scheme.error},
            {HealthGrade::unknown, scheme.outline},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(hex(ampora::gradeColor(c.grade, scheme)), hex(c.colour));
            EXPECT_EQ(hex(ampora::gradeColor(c.grade, scheme, Contrast::standard)), hex(c.colour));
        }
        for (const HealthGrade fixed : {HealthGrade::excellent, HealthGrade::worn}) {
            for (const Argb role : {scheme.primary, scheme.error, scheme.outline}) {
                EXPECT_NE(hex(ampora::gradeColor(fixed, scheme)), hex(role));
            }
        }
    }
    EXPECT_NE(hex(ampora::gradeColor(HealthGrade::excellent, light)),
              hex(ampora::gradeColor(HealthGrade::worn, light)));
}

// The badge's label on its tint over the card, and the big figure on the card, both reach 4.5:1 whether
// the tint's alpha is drawn as it is or in 8 bits; a grade whose colour reached it already keeps it, and
// one that moves keeps its hue.
TEST(GradeColours, AtHighContrastTheBadgeAndTheFigureReachTheRatio)
{
    for (const bool dark : {false, true}) {
        const vantrel::ColorScheme high = ampora::amporaScheme(dark, Contrast::high);
        const Argb card = high.surfaceContainerLow;
        for (const auto& g : kGrades) {
            SCOPED_TRACE(std::string(g.name) + (dark ? " dark" : " light"));
            const Argb colour = ampora::gradeColor(g.grade, high, Contrast::high);
            for (const double alpha : {ampora::kBadgeTint, std::round(ampora::kBadgeTint * 255) / 255}) {
                EXPECT_GE(vantrel::contrastRatio(colour, drawn(colour, alpha, card)), vantrel::kTextContrast)
                    << hex(colour) << " at " << alpha;
            }
            EXPECT_GE(vantrel::contrastRatio(colour, card), vantrel::kTextContrast) << hex(colour);

            // What the grade would show at high contrast were its colour left alone.
            const Argb before = ampora::gradeColor(g.grade, high);
            if (vantrel::contrastRatio(before, vantrel::closestBlend(before, ampora::kBadgeTint, card)) >=
                vantrel::kTextContrast) {
                EXPECT_EQ(hex(colour), hex(before));
            } else if (vantrel::hctFromArgb(before).chroma > 16) { // a grey's hue is noise
                EXPECT_NEAR(vantrel::hctFromArgb(colour).hue, vantrel::hctFromArgb(before).hue, 1.0);
            }
        }
    }
}

} // namespace
