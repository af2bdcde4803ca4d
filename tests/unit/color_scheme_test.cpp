/*
 * Compares the theme's colour maths with reference values read from a JSON file: whole schemes for
 * a seed, palette tones, and the conversion between ARGB and hue, chroma and tone. The JSON is
 * parsed once into a static that the fixture tests then only read, so they can run in any order.
 * Colours travel as hex text: argbOf turns the file's strings into numbers, and hex turns both
 * sides of a comparison back into text so a failure is readable. The last test needs no file and
 * checks out-of-range and non-finite inputs.
 */
#include "ui/theme/color/color_scheme.h"
#include "ui/theme/color/hct.h"
#include "ui/theme/color/tonal_palette.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

using vantrel::Argb;
using vantrel::ColorScheme;

namespace {

// Expected values come from the Material colour utilities (scripts/color-vectors/generate.mjs).
class ColorVectors : public testing::Test {
protected:
    // Runs once before the first test of the suite, not per test. ASSERT_TRUE leaves the function
    // when the file cannot be opened, so vectors_ stays null and a later at() on it throws instead
    // of letting a test pass over no data.
    static void SetUpTestSuite()
    {
        std::ifstream in(DATA_DIR "/color_vectors.json");
        ASSERT_TRUE(in) << "missing " DATA_DIR "/color_vectors.json";
        vectors_ = nlohmann::json::parse(in);
    }

    static nlohmann::json vectors_;
};

nlohmann::json ColorVectors::vectors_;

[[nodiscard]] Argb argbOf(const nlohmann::json& value)
{
    // Base 16 accepts the 0x prefix. An opaque colour does not fit a signed 32-bit int, hence the
    // unsigned parse: "0xFF3D5AFE" is 4282211070. Text that is not hex throws, which fails the
    // test.
    return static_cast<Argb>(std::stoul(value.get<std::string>(), nullptr, 16));
}

[[nodiscard]] std::string hex(Argb argb)
{
    // Two characters for 0x, eight digits and the terminating zero make exactly 11.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(argb));
    return text;
}

// Ties a role's key in the JSON to the field that holds it, so one loop can check the whole
// scheme.
struct Role {
    const char* name;
    Argb ColorScheme::*member;
};

// A new role needs a row here and an entry in each scheme of the JSON; with just one of the two,
// the count check or the lookup fails.
constexpr Role kRoles[] = {
    {"primary", &ColorScheme::primary},
    {"onPrimary", &ColorScheme::onPrimary},
    {"primaryContainer", &ColorScheme::primaryContainer},
    {"onPrimaryContainer", &ColorScheme::onPrimaryContainer},
    {"secondary", &ColorScheme::secondary},
    {"onSecondary", &ColorScheme::onSecondary},
    {"secondaryContainer", &ColorScheme::secondaryContainer},
    {"onSecondaryContainer", &ColorScheme::onSecondaryContainer},
    {"tertiary", &ColorScheme::tertiary},
    {"onTertiary", &ColorScheme::onTertiary},
    {"tertiaryContainer", &ColorScheme::tertiaryContainer},
    {"onTertiaryContainer", &ColorScheme::onTertiaryContainer},
    {"error", &ColorScheme::error},
    {"onError", &ColorScheme::onError},
    {"errorContainer", &ColorScheme::errorContainer},
    {"onErrorContainer", &ColorScheme::onErrorContainer},
    {"surface", &ColorScheme::surface},
    {"surfaceDim", &ColorScheme::surfaceDim},
    {"surfaceBright", &ColorScheme::surfaceBright},
    {"surfaceContainerLowest", &ColorScheme::surfaceContainerLowest},
    {"surfaceContainerLow", &ColorScheme::surfaceContainerLow},
    {"surfaceContainer", &ColorScheme::surfaceContainer},
    {"surfaceContainerHigh", &ColorScheme::surfaceContainerHigh},
    {"surfaceContainerHighest", &ColorScheme::surfaceContainerHighest},
    {"onSurface", &ColorScheme::onSurface},
    {"surfaceVariant", &ColorScheme::surfaceVariant},
    {"onSurfaceVariant", &ColorScheme::onSurfaceVariant},
    {"outline", &ColorScheme::outline},
    {"outlineVariant", &ColorScheme::outlineVariant},
    {"inverseSurface", &ColorScheme::inverseSurface},
    {"inverseOnSurface", &ColorScheme::inverseOnSurface},
    {"inversePrimary", &ColorScheme::inversePrimary},
    {"surfaceTint", &ColorScheme::surfaceTint},
    {"shadow", &ColorScheme::shadow},
    {"scrim", &ColorScheme::scrim},
};

TEST_F(ColorVectors, TonalSpotSchemeMatchesEveryRoleOfEverySeedInBothBrightnesses)
{
    const auto& schemes = vectors_.at("schemes");
    ASSERT_FALSE(schemes.empty());
    // Compared as text, so the digits' case and the prefix count too.
    EXPECT_EQ(schemes.front().at("seed"), "0xFF3D5AFE");
    for (const auto& expected : schemes) {
        const Argb seed = argbOf(expected.at("seed"));
        const bool dark = expected.at("dark").get<bool>();
        SCOPED_TRACE(hex(seed) + (dark ? " dark" : " light"));
        const ColorScheme scheme = vantrel::tonalSpotScheme(seed, dark);
        const auto& colors = expected.at("colors");
        // Every role of the struct is checked, and the file names no role the struct lacks.
        EXPECT_EQ(colors.size(), std::size(kRoles));
        for (const Role& role : kRoles) {
            SCOPED_TRACE(role.name);
            ASSERT_TRUE(colors.contains(role.name));
            // role.member binds before the .* operator, so this reads the field of scheme that the
            // row points to.
            EXPECT_EQ(hex(scheme.*role.member), hex(argbOf(colors.at(role.name))));
        }
    }
}

TEST_F(ColorVectors, PaletteTonesMatchAllRoundTheHueCircle)
{
    const auto& palettes = vectors_.at("palettes");
    ASSERT_FALSE(palettes.empty());
    for (const auto& expected : palettes) {
        const vantrel::TonalPalette palette(expected.at("hue").get<double>(),
                                            expected.at("chroma").get<double>());
        // JSON object keys are strings, so the tone arrives as text and goes through stod, while
        // its value is a hex colour.
        for (const auto& [tone, argb] : expected.at("tones").items()) {
            SCOPED_TRACE("hue " + std::to_string(palette.hue()) + " chroma " +
                         std::to_string(palette.chroma()) + " tone " + tone);
            EXPECT_EQ(hex(palette.tone(std::stod(tone))), hex(argbOf(argb)));
        }
    }
}

// Hue, chroma and tone of a colour, then that HCT back to the very same colour.
TEST_F(ColorVectors, HctOfAColourMatchesAndSolvesBackToIt)
{
    // The reference evaluates the same formulas with another libm and in another order: over 300 000
    // random colours hue differed by at most 6e-12 degrees (near grey, where hue is ill-conditioned),
    // chroma by 4e-13. 1e-9 leaves a wide margin; a wrong constant or step moves hue by far more.
    constexpr double kTolerance = 1e-9;
    const auto& colours = vectors_.at("hct");
    ASSERT_FALSE(colours.empty());
    for (const auto& expected : colours) {
        const Argb argb = argbOf(expected.at("argb"));
        SCOPED_TRACE(hex(argb));
        const vantrel::Hct hct = vantrel::hctFromArgb(argb);
        EXPECT_NEAR(hct.hue, expected.at("hue").get<double>(), kTolerance);
        EXPECT_NEAR(hct.chroma, expected.at("chroma").get<double>(), kTolerance);
        EXPECT_NEAR(hct.tone, expected.at("tone").get<double>(), kTolerance);
        // A tolerance of 0.0 asks for equality to the last bit: the direct lightness function and
        // the full conversion must agree exactly, not merely closely.
        EXPECT_NEAR(vantrel::lstarFromArgb(argb), hct.tone, 0.0);
        EXPECT_EQ(hex(vantrel::argbFromHct(hct.hue, hct.chroma, hct.tone)), hex(argb));
    }
}

TEST(Hct, TonesOutsideTheScaleAndNonsenseInputsGiveDefinedColours)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Where the expected colour is itself a call, the case checks that two inputs are equivalent:
    // hues 1105 and -335 both stand for 25, a NaN hue acts as 0, and infinite chroma gives the
    // same colour as 500. The literal colours pin absolute results, such as tone -5 ending at
    // black and 130 at white.
    const struct {
        const char* name;
        double hue, chroma, tone;
        Argb expected;
    } cases[] = {
        {"below black", 120, 40, -5, 0xFF000000},
        {"above white", 120, 40, 130, 0xFFFFFFFF},
        {"no chroma is grey", 300, 0, 50, 0xFF777777},
        {"negative chroma is grey", 300, -10, 50, 0xFF777777},
        {"hue wraps", 25 + 360 * 3, 84, 40, vantrel::argbFromHct(25, 84, 40)},
        {"negative hue wraps", 25 - 360, 84, 40, vantrel::argbFromHct(25, 84, 40)},
        {"unbounded chroma is the gamut's edge", 25, kInf, 40, vantrel::argbFromHct(25, 500, 40)},
        {"tone NaN", 25, 84, kNan, 0xFF000000},
        {"hue NaN", kNan, 84, 40, vantrel::argbFromHct(0, 84, 40)},
        {"chroma NaN is grey", 25, kNan, 50, 0xFF777777},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(vantrel::argbFromHct(c.hue, c.chroma, c.tone)), hex(c.expected));
    }
}

} // namespace
