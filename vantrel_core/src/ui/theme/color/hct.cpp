#include "ui/theme/color/hct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace vantrel {
namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr double kPi = std::numbers::pi;

// Linear sRGB (0..100) to XYZ: Rec. 709 luma weights as the Y row; the X and Z rows follow the sRGB
// primaries' chromaticities, each scaled so that white lands on D65 (95.047, 100, 108.883). Rounded to
// eight decimals as Material's HCT uses them: the textbook matrix differs in the fourth decimal, enough to
// change colours.
constexpr Mat3 kXyzFromLinrgb{{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};
constexpr Vec3 kWhiteD65{95.047, 100.0, 108.883};

// CAM16's chromatic-adaptation space (Li et al. 2017).
constexpr Mat3 kM16{{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};

[[nodiscard]] Vec3 operator*(const Mat3& m, const Vec3& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

[[nodiscard]] Mat3 operator*(const Mat3& a, const Mat3& b)
{
    Mat3 out{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
        }
    }
    return out;
}

[[nodiscard]] Mat3 inverse(const Mat3& m)
{
    const auto cof = [&m](int r0, int r1, int c0, int c1) {
        return m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
    };
    const Mat3 adjugate{{
        {cof(1, 2, 1, 2), -cof(0, 2, 1, 2), cof(0, 1, 1, 2)},
        {-cof(1, 2, 0, 2), cof(0, 2, 0, 2), -cof(0, 1, 0, 2)},
        {cof(1, 2, 0, 1), -cof(0, 2, 0, 1), cof(0, 1, 0, 1)},
    }};
    const double det = m[0][0] * adjugate[0][0] + m[0][1] * adjugate[1][0] + m[0][2] * adjugate[2][0];
    Mat3 out{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            out[i][j] = adjugate[i][j] / det;
        }
    }
    return out;
}

[[nodiscard]] double luminance(const Vec3& linrgb)
{
    return kXyzFromLinrgb[1][0] * linrgb[0] + kXyzFromLinrgb[1][1] * linrgb[1] +
           kXyzFromLinrgb[1][2] * linrgb[2];
}

// sRGB transfer curve: an 8-bit-scale value (0..255, not necessarily whole) to linear 0..100.
[[nodiscard]] double linearized(double channel)
{
    const double normalized = channel / 255.0;
    return normalized <= 0.04045 ? normalized / 12.92 * 100.0
                                 : std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

// Linear 0..100 to the 8-bit scale, unrounded.
[[nodiscard]] double delinearized(double linear)
{
    const double normalized = linear / 100.0;
    const double encoded =
        normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return encoded * 255.0;
}

[[nodiscard]] std::uint32_t channelFromLinear(double linear)
{
    const double rounded = std::floor(delinearized(linear) + 0.5);
    if (!(rounded >= 0.0)) { // also NaN
        return 0;
    }
    return static_cast<std::uint32_t>(std::min(rounded, 255.0));
}

[[nodiscard]] Argb argbFromLinrgb(const Vec3& linrgb)
{
    return 0xFF000000u | channelFromLinear(linrgb[0]) << 16 | channelFromLinear(linrgb[1]) << 8 |
           channelFromLinear(linrgb[2]);
}

[[nodiscard]] Vec3 linrgbFromArgb(Argb argb)
{
    return {linearized((argb >> 16) & 0xFF), linearized((argb >> 8) & 0xFF), linearized(argb & 0xFF)};
}

constexpr double kLabEpsilon = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;

[[nodiscard]] double yFromLstar(double lstar)
{
    const double ft = (lstar + 16.0) / 116.0;
    const double ft3 = ft * ft * ft;
    return 100.0 * (ft3 > kLabEpsilon ? ft3 : (116.0 * ft - 16.0) / kLabKappa);
}

[[nodiscard]] double lstarFromY(double y)
{
    const double t = y / 100.0;
    const double f = t > kLabEpsilon ? std::cbrt(t) : (kLabKappa * t + 16.0) / 116.0;
    return 116.0 * f - 16.0;
}

[[nodiscard]] double sanitizedDegrees(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

[[nodiscard]] double sanitizedRadians(double radians)
{
    const double r = std::fmod(radians, 2.0 * kPi);
    return r < 0.0 ? r + 2.0 * kPi : r;
}

// CAM16 viewing conditions: D65 white, adapting luminance 200/π · Y(L* 50)/100, background L* 50,
// average surround, illuminant not discounted.
struct ViewingConditions {
    double n = 0.0;
    double aw = 0.0;
    double nbb = 0.0;
    double ncb = 0.0;
    double c = 0.0;
    double nc = 0.0;
    double fl = 0.0;
    double z = 0.0;
    Vec3 rgbD{};
    // Linear sRGB straight to cone responses with the adaptation gains and FL/100 folded in, so that the
    // compressive non-linearity applies directly; and its inverse.
    Mat3 scaledDiscountFromLinrgb{};
    Mat3 linrgbFromScaledDiscount{};
};

[[nodiscard]] ViewingConditions makeDefaultViewingConditions()
{
    ViewingConditions vc;
    const double adaptingLuminance = 200.0 / kPi * yFromLstar(50.0) / 100.0;
    const double f = 1.0; // average surround
    vc.c = 0.69;
    vc.nc = f;
    const double d =
        std::clamp(f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
    const Vec3 rgbW = kM16 * kWhiteD65;
    for (int i = 0; i < 3; ++i) {
        vc.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;
    }
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4f = 1.0 - k4;
    vc.fl = k4 * adaptingLuminance + 0.1 * k4f * k4f * std::cbrt(5.0 * adaptingLuminance);
    vc.n = yFromLstar(50.0) / kWhiteD65[1];
    vc.z = 1.48 + std::sqrt(vc.n);
    vc.nbb = 0.725 / std::pow(vc.n, 0.2);
    vc.ncb = vc.nbb;
    Vec3 rgbAw{};
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(vc.fl * vc.rgbD[i] * rgbW[i] / 100.0, 0.42);
        rgbAw[i] = 400.0 * factor / (factor + 27.13);
    }
    vc.aw = (2.0 * rgbAw[0] + rgbAw[1] + 0.05 * rgbAw[2]) * vc.nbb;

    Mat3 scaledM16 = kM16;
    for (int i = 0; i < 3; ++i) {
        for (double& x : scaledM16[i]) {
            x *= vc.rgbD[i] * vc.fl / 100.0;
        }
    }
    vc.scaledDiscountFromLinrgb = scaledM16 * kXyzFromLinrgb;
    vc.linrgbFromScaledDiscount = inverse(vc.scaledDiscountFromLinrgb);
    return vc;
}

[[nodiscard]] const ViewingConditions& viewingConditions()
{
    static const ViewingConditions vc = makeDefaultViewingConditions();
    return vc;
}

// CAM16's post-adaptation compression, signed, on a cone response already scaled by FL/100.
[[nodiscard]] double adapted(double scaled)
{
    const double af = std::pow(std::abs(scaled), 0.42);
    return std::copysign(400.0 * af / (af + 27.13), scaled);
}

[[nodiscard]] double unadapted(double adaptedValue)
{
    const double abs = std::abs(adaptedValue);
    const double base = std::max(0.0, 27.13 * abs / (400.0 - abs));
    return std::copysign(std::pow(base, 1.0 / 0.42), adaptedValue);
}

struct Opponent {
    double a;
    double b;
};

[[nodiscard]] Opponent opponentOf(const Vec3& rgbA)
{
    return {(11.0 * rgbA[0] - 12.0 * rgbA[1] + rgbA[2]) / 11.0, (rgbA[0] + rgbA[1] - 2.0 * rgbA[2]) / 9.0};
}

[[nodiscard]] Vec3 adaptedFromLinrgb(const Vec3& linrgb)
{
    const Vec3 scaled = viewingConditions().scaledDiscountFromLinrgb * linrgb;
    return {adapted(scaled[0]), adapted(scaled[1]), adapted(scaled[2])};
}

// CAM16 hue angle in radians, (-π, π].
[[nodiscard]] double hueRadiansOf(const Vec3& linrgb)
{
    const Opponent ab = opponentOf(adaptedFromLinrgb(linrgb));
    return std::atan2(ab.b, ab.a);
}

// True when, walking the hue circle upwards from `a`, one meets `b` before `c`.
[[nodiscard]] bool inCyclicOrder(double a, double b, double c)
{
    return sanitizedRadians(b - a) < sanitizedRadians(c - a);
}

// The sRGB codes change where the linear value crosses one of these 255 planes (codes k and k + 1 meet
// at k + 0.5 on the encoded scale).
[[nodiscard]] const std::array<double, 255>& criticalPlanes()
{
    static const std::array<double, 255> planes = [] {
        std::array<double, 255> p{};
        for (std::size_t k = 0; k < p.size(); ++k) {
            p[k] = linearized(static_cast<double>(k) + 0.5);
        }
        return p;
    }();
    return planes;
}

// The 12 edges of the linear-RGB cube cut by the plane of luminance y: the vertices of the polygon of
// in-gamut colours with that tone.
[[nodiscard]] std::array<std::optional<Vec3>, 12> boundaryVertices(double y)
{
    std::array<std::optional<Vec3>, 12> vertices;
    const Vec3& weights = kXyzFromLinrgb[1];
    std::size_t index = 0;
    for (int free = 0; free < 3; ++free) {
        const int first = (free + 1) % 3;
        const int second = (free + 2) % 3;
        for (const double a : {0.0, 100.0}) {
            for (const double b : {0.0, 100.0}) {
                const double value = (y - weights[first] * a - weights[second] * b) / weights[free];
                if (value >= 0.0 && value <= 100.0) {
                    Vec3 v{};
                    v[free] = value;
                    v[first] = a;
                    v[second] = b;
                    vertices[index] = v;
                }
                ++index;
            }
        }
    }
    return vertices;
}

struct Segment {
    Vec3 left;
    Vec3 right;
};

// The polygon edge whose end points' hues bracket `targetHue`, walking the hue circle upwards.
[[nodiscard]] Segment boundarySegment(double y, double targetHue)
{
    Segment segment{};
    double nearestAbove = 4.0 * kPi;
    double farthestAbove = -1.0;
    for (const auto& vertex : boundaryVertices(y)) {
        if (!vertex) {
            continue;
        }
        const double delta = sanitizedRadians(hueRadiansOf(*vertex) - targetHue);
        if (delta < nearestAbove) {
            nearestAbove = delta;
            segment.right = *vertex;
        }
        if (delta > farthestAbove) {
            farthestAbove = delta;
            segment.left = *vertex;
        }
    }
    return segment;
}

[[nodiscard]] Vec3 pointWhere(const Vec3& from, const Vec3& to, int axis, double coordinate)
{
    const double t = (coordinate - from[axis]) / (to[axis] - from[axis]);
    return {from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t,
            from[2] + (to[2] - from[2]) * t};
}

// The most chromatic in-gamut colour of luminance y and the target hue: narrow the bracketing polygon
// edge down to neighbouring critical planes on each axis, so that the midpoint rounds to the right codes.
[[nodiscard]] Vec3 gamutBoundaryPoint(double y, double targetHue)
{
    auto [left, right] = boundarySegment(y, targetHue);
    double leftHue = hueRadiansOf(left);
    const auto& planes = criticalPlanes();
    for (int axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis]) {
            continue;
        }
        const bool rising = left[axis] < right[axis];
        const double leftEncoded = delinearized(left[axis]) - 0.5;
        const double rightEncoded = delinearized(right[axis]) - 0.5;
        int leftPlane = static_cast<int>(rising ? std::floor(leftEncoded) : std::ceil(leftEncoded));
        int rightPlane = static_cast<int>(rising ? std::ceil(rightEncoded) : std::floor(rightEncoded));
        for (int step = 0; step < 8 && std::abs(rightPlane - leftPlane) > 1; ++step) {
            // Both planes are >= -1 and at least two apart here, so the sum is not negative.
            const int midPlane = (leftPlane + rightPlane) / 2;
            const Vec3 mid = pointWhere(left, right, axis, planes[static_cast<std::size_t>(midPlane)]);
            const double midHue = hueRadiansOf(mid);
            if (inCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightPlane = midPlane;
            } else {
                left = mid;
                leftHue = midHue;
                leftPlane = midPlane;
            }
        }
    }
    return {(left[0] + right[0]) / 2.0, (left[1] + right[1]) / 2.0, (left[2] + right[2]) / 2.0};
}

// Inverts CAM16 at the wanted hue and chroma, adjusting lightness J by Newton steps until the colour's
// luminance is y (Y grows roughly as J squared). Nothing when the colour leaves the gamut on the way.
[[nodiscard]] std::optional<Argb> solveByLightness(double hueRadians, double chroma, double y)
{
    const ViewingConditions& vc = viewingConditions();
    const double tFactor = 1.0 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    double j = std::sqrt(y) * 11.0;
    for (int step = 0; step < 5; ++step) {
        const double jNormalized = j / 100.0;
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tFactor, 1.0 / 0.9);
        const double p2 = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z) / vc.nbb;
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
        const double a = gamma * hCos;
        const double b = gamma * hSin;
        const Vec3 scaled{unadapted((460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0),
                          unadapted((460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0),
                          unadapted((460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0)};
        const Vec3 linrgb = vc.linrgbFromScaledDiscount * scaled;
        if (linrgb[0] < 0.0 || linrgb[1] < 0.0 || linrgb[2] < 0.0) {
            return std::nullopt;
        }
        const double fnj = luminance(linrgb);
        if (fnj <= 0.0) {
            return std::nullopt;
        }
        if (step == 4 || std::abs(fnj - y) < 0.002) {
            if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01) {
                return std::nullopt;
            }
            return argbFromLinrgb(linrgb);
        }
        j -= (fnj - y) * j / (2.0 * fnj);
    }
    return std::nullopt;
}

[[nodiscard]] Argb greyOfLstar(double lstar)
{
    const std::uint32_t c = channelFromLinear(yFromLstar(lstar));
    return 0xFF000000u | c << 16 | c << 8 | c;
}

} // namespace

Hct hctFromArgb(Argb argb)
{
    const ViewingConditions& vc = viewingConditions();
    const Vec3 linrgb = linrgbFromArgb(argb);
    const Vec3 rgbA = adaptedFromLinrgb(linrgb);
    const Opponent ab = opponentOf(rgbA);
    const double u = (20.0 * rgbA[0] + 20.0 * rgbA[1] + 21.0 * rgbA[2]) / 20.0;
    const double p2 = (40.0 * rgbA[0] + 20.0 * rgbA[1] + rgbA[2]) / 20.0;
    const double hue = sanitizedDegrees(std::atan2(ab.b, ab.a) * 180.0 / kPi);
    const double j = 100.0 * std::pow(p2 * vc.nbb / vc.aw, vc.c * vc.z);
    const double eHue = 0.25 * (std::cos(hue * kPi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    const double t = p1 * std::hypot(ab.a, ab.b) / (u + 0.305);
    const double alpha = std::pow(1.64 - std::pow(0.29, vc.n), 0.73) * std::pow(t, 0.9);
    return {hue, alpha * std::sqrt(j / 100.0), lstarFromY(luminance(linrgb))};
}

double lstarFromArgb(Argb argb)
{
    return lstarFromY(yFromArgb(argb));
}

double yFromArgb(Argb argb)
{
    return luminance(linrgbFromArgb(argb));
}

Argb argbFromHct(double hue, double chroma, double tone)
{
    if (std::isnan(tone)) {
        return 0xFF000000u;
    }
    if (!std::isfinite(hue)) {
        hue = 0.0;
    }
    // Far beyond any sRGB colour's chroma (about 113 at most), so the result is the same.
    chroma = std::min(chroma, 1000.0);
    if (!(chroma >= 0.0001) || !(tone >= 0.0001) || tone > 99.9999) {
        return greyOfLstar(tone);
    }
    const double hueRadians = sanitizedDegrees(hue) / 180.0 * kPi;
    const double y = yFromLstar(tone);
    if (const std::optional<Argb> exact = solveByLightness(hueRadians, chroma, y)) {
        return *exact;
    }
    return argbFromLinrgb(gamutBoundaryPoint(y, hueRadians));
}

} // namespace vantrel
