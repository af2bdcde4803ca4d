#pragma once

#include <QFont>
#include <QString>

namespace vantrel {

// One style of Material 3's type scale: size in pixels, weight, tracking in pixels.
struct TypeStyle {
    int pixelSize;
    int weight;
    double letterSpacing;
};

// The type scale and the face it is set in.
class ThemeType {
public:
    static constexpr TypeStyle displaySmall{36, 400, 0};
    static constexpr TypeStyle headlineSmall{24, 400, 0};
    static constexpr TypeStyle titleLarge{22, 400, 0};
    static constexpr TypeStyle titleMedium{16, 500, 0.15};
    static constexpr TypeStyle titleSmall{14, 500, 0.1};
    static constexpr TypeStyle bodyLarge{16, 400, 0.5};
    static constexpr TypeStyle bodyMedium{14, 400, 0.25};
    static constexpr TypeStyle bodySmall{12, 400, 0.4};
    static constexpr TypeStyle labelLarge{14, 500, 0.1};
    static constexpr TypeStyle labelMedium{12, 500, 0.5};
    static constexpr TypeStyle labelSmall{11, 500, 0.5};

    ThemeType();

    // The family the scale is set in: the platform's own face where it names one the desktop has, else
    // Material's own where the desktop has it, else the desktop's.
    [[nodiscard]] static QString family();

    // Finds the face again, for the system's fonts changed.
    void reload();
    [[nodiscard]] QFont font(const TypeStyle& style) const;
    // The weights to ask for in place of 600 and 800, for the same look at less cost (DrawnWeights).
    [[nodiscard]] int semiBold() const;
    [[nodiscard]] int extraBold() const;

private:
    // The face the theme writes in; empty for the application's own.
    QString face_;
};

} // namespace vantrel
