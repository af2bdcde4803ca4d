/*
 * Checks the colour code in two ways: against reference values read from a JSON file, and against
 * rules a result must keep, such as a minimum text contrast. The fixture parses the JSON once into
 * a shared static member; its tests turn entries into colours, call the library and compare the
 * results as hex text, so a failure shows the digits. Tables of pointers to members let one loop
 * walk the roles of a scheme. The contrast checks build on each other: contrastRatio is tested
 * against fixed numbers, then serves to judge the tone search and the high contrast schemes.
 */
#include "ui/theme/color/color_scheme.h"
#include "ui/theme/color/contrast.h"
#include "ui/theme/color/hct.h"
#include "ui/theme/color/tonal_palette.h"
#include "ui/theme/vantrel_theme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using vantrel::Argb;
using vantrel::ColorScheme;

namespace {

// NaN compares unequal to everything, itself included, so it has to be found with std::isnan. It
// serves below both as a nonsense input and as the mark for an expected tone without a fixed
// value.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Expected values come from the Material colour utilities (scripts/color-vectors/generate.mjs).
class ColorVectors : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share one parse. ASSERT_TRUE
    // returns from here when the file cannot be opened, so parse is not handed a dead stream and
    // the message names the path.
    static void SetUpTestSuite()
    {
        std::ifstream in(DATA_DIR "/color_vectors.json");
        ASSERT_TRUE(in) << "missing " DATA_DIR "/color_vectors.json";
        vectors_ = nlohmann::json::parse(in);
    }

    // Null until the set-up has filled it. The tests only read it, so they can run in any order.
    static nlohmann::json vectors_;
};

nlohmann::json ColorVectors::vectors_;

[[nodiscard]] Argb argbOf(const nlohmann::json& value)
{
    // Base 16 accepts the leading 0x, so "0xFF3D5AFE" becomes the number 0xFF3D5AFE. A JSON value
    // that is not a string, or text that does not start as a number, throws and fails the test.
    return static_cast<Argb>(std::stoul(value.get<std::string>(), nullptr, 16));
}

[[nodiscard]] std::string hex(Argb argb)
{
    // Two characters for 0x, eight digits and the closing zero make eleven. Padding with zeros
    // keeps the length fixed, so 0x00000000 is written in full.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(argb));
    return text;
}

// Ties a key of the JSON to the field it describes. As a pointer to member belongs to no object,
// scheme.*role.member reads the same role from whichever scheme is at hand.
struct Role {
    const char* name;
    Argb ColorScheme::*member;
};

// The loops see only what is listed here, so a role added to the scheme needs a row too, spelt
// exactly like its JSON key. The high contrast test also uses this table to find the roles that
// must stay put.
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
    // With an empty list the loop would run zero times and the test would pass without checking a
    // role.
    ASSERT_FALSE(schemes.empty());
    // This compares text, so the case of the digits counts here, whereas argbOf reads either.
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
            // Stops with the role's name in the trace before at() could throw on a missing key.
            // Equal counts and each row found together mean that the file holds no extra name.
            ASSERT_TRUE(colors.contains(role.name));
            EXPECT_EQ(hex(scheme.*role.member), hex(argbOf(colors.at(role.name))));
        }
    }
}

// Where the desktop asks for no more contrast, the maker's theme is exactly the reference's scheme.
TEST_F(ColorVectors, TheStandardThemeIsTheTonalSpotSchemeOfTheSeed)
{
    for (const auto& expected : vectors_.at("schemes")) {
        // dark() and light() take no seed, so only entries made from the theme's own seed can be
        // compared with them.
        if (argbOf(expected.at("seed")) != vantrel::VantrelTheme::seed) {
            continue;
        }
        const bool dark = expected.at("dark").get<bool>();
        SCOPED_TRACE(dark ? "dark" : "light");
        const vantrel::VantrelThemeData theme =
            dark ? vantrel::VantrelTheme::dark() : vantrel::VantrelTheme::light();
        // The reference colours hold for standard contrast only. If the theme came out at another
        // level, this names the cause beside the roles that differ.
        EXPECT_EQ(theme.contrast, vantrel::Contrast::standard);
        for (const Role& role : kRoles) {
            SCOPED_TRACE(role.name);
            EXPECT_EQ(hex(theme.scheme.*role.member), hex(argbOf(expected.at("colors").at(role.name))));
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
        // JSON keys are strings, so the tone arrives as text and needs std::stod before it can be
        // asked of the palette.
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
        // A tolerance of zero asks for the very same double, so both functions must arrive at the
        // tone without even a rounding difference.
        EXPECT_NEAR(vantrel::lstarFromArgb(argb), hct.tone, 0.0);
        // The way back starts from the HCT just computed, not from the file's numbers, and must
        // hit each channel exactly.
        EXPECT_EQ(hex(vantrel::argbFromHct(hct.hue, hct.chroma, hct.tone)), hex(argb));
    }
}

TEST(Hct, TonesOutsideTheScaleAndNonsenseInputsGiveDefinedColours)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Rows that call argbFromHct for their expected colour state that two inputs are equivalent:
    // 25 + 360 * 3 is 1105 and 25 - 360 is -335, both the same angle as 25. The others pin a fixed
    // colour, so a tone of -5 or NaN gives black and 130 gives white.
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

TEST(Contrast, RatiosAreWcagsAndBlendsComeAsCloseAsDrawingCan)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so white on black is
    // 1.05 / 0.05 = 21 and a colour on itself is 1. The two greys lie on either side of 4.5.
    const struct {
        const char* name;
        Argb a, b;
        double ratio;
    } ratios[] = {
        {"black on white", 0xFF000000, 0xFFFFFFFF, 21.0},
        {"the same colour", 0xFF3D5AFE, 0xFF3D5AFE, 1.0},
        {"the lightest grey that passes on white", 0xFF767676, 0xFFFFFFFF, 4.5422},
        {"one step lighter fails", 0xFF777777, 0xFFFFFFFF, 4.4781},
        {"either order", 0xFFFFFFFF, 0xFF767676, 4.5422},
        {"alpha is not looked at", 0x00000000, 0x80FFFFFF, 21.0},
    };
    for (const auto& r : ratios) {
        SCOPED_TRACE(r.name);
        // The expected ratios are written to four decimals, so half a unit of the last one is the
        // most that rounding them can add.
        EXPECT_NEAR(vantrel::contrastRatio(r.a, r.b), r.ratio, 5e-5);
    }

    // Opacity counts in steps of 1/255: 0.12 * 255 = 30.6 becomes 31. Green then goes from 242
    // towards 108 by 134 * 31 / 255 = 16.3, to 225.7, and ends at 225 (E1), on the colour's side.
    // In the row with 51.0 / 255.0 a floating point remainder must not make 52 steps, which would
    // give 0x34 instead of 0x33.
    const struct {
        const char* name;
        Argb colour;
        double opacity;
        Argb backdrop, expected;
    } blends[] = {
        {"half white on black", 0xFFFFFFFF, 0.5, 0xFF000000, 0xFF808080},
        {"half black on white", 0xFF000000, 0.5, 0xFFFFFFFF, 0xFF7F7F7F},
        {"12 % is drawn as 31 of 255, each channel towards the colour", 0xFFEF6C00, 0.12, 0xFFF5F2FA,
         0xFFF4E1DB},
        {"a whole step is not rounded up", 0xFFFFFFFF, 51.0 / 255.0, 0xFF000000, 0xFF333333},
        {"nothing of it", 0xFFEF6C00, 0.0, 0xFFF5F2FA, 0xFFF5F2FA},
        {"all of it, opaque whatever its alpha", 0x00EF6C00, 1.0, 0xFFF5F2FA, 0xFFEF6C00},
        {"beyond the range is held to it", 0xFFEF6C00, 1.5, 0xFFF5F2FA, 0xFFEF6C00},
    };
    for (const auto& b : blends) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(hex(vantrel::closestBlend(b.colour, b.opacity, b.backdrop)), hex(b.expected));
    }
}

// The tone found reaches the ratio on the colour as drawn, and half a tone nearer the start would not.
TEST(Contrast, ToneReachingGoesAwayFromTheBackgroundJustFarEnough)
{
    const vantrel::TonalPalette blue(265, 36);
    const Argb midGrey = vantrel::argbFromHct(0, 0, 45); // black cannot reach 4.5:1 on it, white can
    // The mid grey has a luminance of about 0.145, so black reaches 3.9:1 on it and white 5.4:1.
    // That is why a start at 40, though darker than the grey, has to go lighter for 4.5:1, and why
    // 100 is the better end when 21:1 is out of reach.
    const struct {
        const char* name;
        double tone;
        Argb background;
        double ratio;
        double expected; // NaN: somewhere between the start and the end it goes to
        // Gives the direction of the search, 0 for darker and 100 for lighter. It is read only in
        // rows whose expected tone is NaN.
        double end;
    } cases[] = {
        {"already enough stays", 40, 0xFFFFFFFF, 4.5, 40, 40},
        {"darker on a light background", 60, 0xFFFFFFFF, 4.5, kNan, 0},
        {"lighter on a dark background", 30, 0xFF000000, 7.0, kNan, 100},
        {"a darker start on a light ground goes darker", 70, 0xFFE4E1E9, 4.5, kNan, 0},
        {"the other way where only that way can", 40, midGrey, 4.5, kNan, 100},
        {"nowhere reaches: the better end", 40, midGrey, 21.0, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double tone = vantrel::toneReaching(blue, c.tone, c.background, c.ratio);
        if (!std::isnan(c.expected)) {
            EXPECT_EQ(tone, c.expected);
            continue;
        }
        EXPECT_GE(vantrel::contrastRatio(blue.tone(tone), c.background), c.ratio);
        // An end below the start means the search went darker. The tone must then lie strictly
        // between the two, so neither staying put nor running to the end passes.
        EXPECT_TRUE(c.end < c.tone ? tone < c.tone && tone > c.end : tone > c.tone && tone < c.end) << tone;
        // Steps half a tone back towards the start: up after going darker, down after going
        // lighter. Missing the ratio there shows that the search did not overshoot by half a tone
        // or more.
        const double nearer = tone + (c.end < tone ? 0.5 : -0.5);
        EXPECT_LT(vantrel::contrastRatio(blue.tone(nearer), c.background), c.ratio) << tone;
    }
}

// What each role of text is drawn on: every surface the views use, or the colour an on-role names.
struct TextRole {
    const char* name;
    Argb ColorScheme::*text;
    // Must not be empty: the high contrast test takes the first entry to tell which side of its
    // ground a text is on.
    std::vector<Argb ColorScheme::*> grounds;
};

// Some roles play both parts: primary is text on the surfaces and the ground of onPrimary. When
// such a role moves, the text on it has to be measured against the moved colour.
[[nodiscard]] std::vector<TextRole> textRoles()
{
    const std::vector<Argb ColorScheme::*> surfaces = {
        &ColorScheme::surface,
        &ColorScheme::surfaceContainerLowest,
        &ColorScheme::surfaceContainerLow,
        &ColorScheme::surfaceContainer,
        &ColorScheme::surfaceContainerHigh,
        &ColorScheme::surfaceContainerHighest,
    };
    return {
        {"onSurface", &ColorScheme::onSurface, surfaces},
        {"onSurfaceVariant", &ColorScheme::onSurfaceVariant, surfaces},
        {"outline", &ColorScheme::outline, surfaces},
        {"primary", &ColorScheme::primary, surfaces},
        {"secondary", &ColorScheme::secondary, surfaces},
        {"tertiary", &ColorScheme::tertiary, surfaces},
        {"error", &ColorScheme::error, surfaces},
        {"onPrimary", &ColorScheme::onPrimary, {&ColorScheme::primary}},
        {"onPrimaryContainer", &ColorScheme::onPrimaryContainer, {&ColorScheme::primaryContainer}},
        {"onSecondary", &ColorScheme::onSecondary, {&ColorScheme::secondary}},
        {"onSecondaryContainer", &ColorScheme::onSecondaryContainer, {&ColorScheme::secondaryContainer}},
        {"onTertiary", &ColorScheme::onTertiary, {&ColorScheme::tertiary}},
        {"onTertiaryContainer", &ColorScheme::onTertiaryContainer, {&ColorScheme::tertiaryContainer}},
        {"onError", &ColorScheme::onError, {&ColorScheme::error}},
        {"onErrorContainer", &ColorScheme::onErrorContainer, {&ColorScheme::errorContainer}},
        {"inverseOnSurface", &ColorScheme::inverseOnSurface, {&ColorScheme::inverseSurface}},
        {"inversePrimary", &ColorScheme::inversePrimary, {&ColorScheme::inverseSurface}},
    };
}

// Judges text and ground within one scheme and stops at the first ground that falls short. A ratio
// of exactly kTextContrast passes.
[[nodiscard]] bool reachesEverywhere(const ColorScheme& s, const TextRole& role)
{
    for (const auto ground : role.grounds) {
        if (vantrel::contrastRatio(s.*role.text, s.*ground) < vantrel::kTextContrast) {
            return false;
        }
    }
    return true;
}

// Every text reaches 4.5:1 on everything it sits on; nothing else moves, nor a text that reached it
// already; a text that moves keeps to the side of its ground it was on. For the maker's seed and for the
// reference's others.
TEST_F(ColorVectors, AtHighContrastEveryTextReachesTheRatioAndNothingElseMoves)
{
    std::vector<Argb> seeds;
    for (const auto& expected : vectors_.at("schemes")) {
        const Argb seed = argbOf(expected.at("seed"));
        // Entries differ by brightness as well as by seed, so a seed can come up again. Keeping
        // its first occurrence avoids repeating the same checks.
        if (std::find(seeds.begin(), seeds.end(), seed) == seeds.end()) {
            seeds.push_back(seed);
        }
    }
    ASSERT_GT(seeds.size(), 1u);
    const std::vector<TextRole> texts = textRoles();
    for (const Argb seed : seeds) {
        // The file supplies only the seeds here. The expectations are rules rather than stored
        // colours, so both brightnesses can be tried for each seed.
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(hex(seed) + (dark ? " dark" : " light"));
            const ColorScheme standard = vantrel::tonalSpotScheme(seed, dark);
            const ColorScheme high = vantrel::highContrastScheme(seed, dark);
            for (const TextRole& text : texts) {
                SCOPED_TRACE(text.name);
                for (const auto ground : text.grounds) {
                    EXPECT_GE(vantrel::contrastRatio(high.*text.text, high.*ground), vantrel::kTextContrast);
                }
                // Asked of the standard scheme, as it decides whether the text had any reason to
                // move. Falling short on a single ground is enough to send it to the other branch.
                if (reachesEverywhere(standard, text)) {
                    EXPECT_EQ(hex(high.*text.text), hex(standard.*text.text));
                } else {
                    const double from = vantrel::lstarFromArgb(standard.*text.text);
                    const double to = vantrel::lstarFromArgb(high.*text.text);
                    // The ground comes from the high contrast scheme, since it may itself have
                    // moved. For example, text at tone 60 on a ground at 98 may go to 45, as it
                    // stays below and the distance grows from 38 to 53; going to 100 would change
                    // sides and fail.
                    const double ground = vantrel::lstarFromArgb(high.*text.grounds.front());
                    EXPECT_EQ(from < ground, to < ground);
                    EXPECT_GT(std::abs(to - ground), std::abs(from - ground));
                }
            }
            for (const Role& role : kRoles) {
                // Matches by pointer to member, not by name, so a role counts as text exactly when
                // textRoles() lists its field. The rest, grounds such as the containers included,
                // must equal the standard scheme.
                const bool isText = std::any_of(texts.begin(), texts.end(),
                                                [&](const TextRole& t) { return t.text == role.member; });
                if (!isText) {
                    SCOPED_TRACE(role.name);
                    EXPECT_EQ(hex(high.*role.member), hex(standard.*role.member));
                }
            }
        }
    }
}

} // namespace
