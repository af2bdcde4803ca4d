#pragma once

namespace vantrel {

// The corners and rules of the views, in pixels; the same in every brightness and contrast.
struct ThemeShapes {
    static constexpr double buttonRadius = 10;
    static constexpr double inputRadius = 10;
    static constexpr double cardRadius = 12;
    static constexpr double dividerSpace = 1;
};

} // namespace vantrel
