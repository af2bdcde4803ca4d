#pragma once

#include "ui/theme/vantrel_theme.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vantrel {

class ProviderContainer;
class SystemAppearance;
class ThemeModeController;

// The theme every view reads: the colours of the theme in force, its shapes and its type scale. A change
// of the effective theme (mode or desktop preference) blends the colours over 200 ms; while the desktop
// asks for more contrast the colours are the high-contrast ones, switched at once; a change of the
// system's fonts reloads the type scale.
class ThemeModel final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY highContrastChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
    Q_PROPERTY(double blend READ blend NOTIFY colorsChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onTertiary READ onTertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor error READ error NOTIFY colorsChanged)
    Q_PROPERTY(QColor onError READ onError NOTIFY colorsChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLowest READ surfaceContainerLowest NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHighest READ surfaceContainerHighest NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseOnSurface READ inverseOnSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor inversePrimary READ inversePrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY colorsChanged)
    Q_PROPERTY(QColor windowBackground READ windowBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor headerBackground READ headerBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardBackground READ cardBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor footerBackground READ footerBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardBorder READ cardBorder NOTIFY colorsChanged)
    Q_PROPERTY(QColor tooltipBackground READ tooltipBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor tooltipText READ tooltipText NOTIFY colorsChanged)
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY colorsChanged)
    Q_PROPERTY(double buttonRadius READ buttonRadius CONSTANT)
    Q_PROPERTY(double inputRadius READ inputRadius CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double dividerSpace READ dividerSpace CONSTANT)
    Q_PROPERTY(QFont displaySmall READ displaySmall NOTIFY fontsChanged)
    Q_PROPERTY(QFont headlineSmall READ headlineSmall NOTIFY fontsChanged)
    Q_PROPERTY(QFont titleLarge READ titleLarge NOTIFY fontsChanged)
    Q_PROPERTY(QFont titleMedium READ titleMedium NOTIFY fontsChanged)
    Q_PROPERTY(QFont titleSmall READ titleSmall NOTIFY fontsChanged)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge NOTIFY fontsChanged)
    Q_PROPERTY(QFont bodyMedium READ bodyMedium NOTIFY fontsChanged)
    Q_PROPERTY(QFont bodySmall READ bodySmall NOTIFY fontsChanged)
    Q_PROPERTY(QFont labelLarge READ labelLarge NOTIFY fontsChanged)
    Q_PROPERTY(QFont labelMedium READ labelMedium NOTIFY fontsChanged)
    Q_PROPERTY(QFont labelSmall READ labelSmall NOTIFY fontsChanged)
    Q_PROPERTY(int semiBold READ semiBold NOTIFY fontsChanged)
    Q_PROPERTY(int extraBold READ extraBold NOTIFY fontsChanged)
public:
    ThemeModel(ThemeModeController& mode, SystemAppearance& appearance, QObject* parent = nullptr);
    static ThemeModel* create(QQmlEngine* engine, QJSEngine* js);

    // Whether the dark theme is in force (the target while a blend runs).
    [[nodiscard]] bool dark() const { return dark_; }
    // Whether the colours are the high-contrast ones, in which every text reaches 4.5:1 on its ground.
    [[nodiscard]] bool highContrast() const { return highContrast_; }
    // 0 while the light colours show, 1 while the dark ones do, in between during a blend.
    [[nodiscard]] double blend() const { return blend_; }
    // A colour of the product's own between its light and its dark value, as the theme's colours are at
    // `blend`; bound to `blend`, it follows a blend with them.
    Q_INVOKABLE [[nodiscard]] static QColor mix(const QColor& light, const QColor& dark, double blend);
    // Whether the theme in force is known: false only while "system" waits for the desktop's first answer.
    [[nodiscard]] bool settled() const;
    [[nodiscard]] QColor primary() const { return colour(&ColorScheme::primary); }
    [[nodiscard]] QColor onPrimary() const { return colour(&ColorScheme::onPrimary); }
    [[nodiscard]] QColor primaryContainer() const { return colour(&ColorScheme::primaryContainer); }
    [[nodiscard]] QColor onPrimaryContainer() const { return colour(&ColorScheme::onPrimaryContainer); }
    [[nodiscard]] QColor secondaryContainer() const { return colour(&ColorScheme::secondaryContainer); }
    [[nodiscard]] QColor onSecondaryContainer() const { return colour(&ColorScheme::onSecondaryContainer); }
    [[nodiscard]] QColor tertiary() const { return colour(&ColorScheme::tertiary); }
    [[nodiscard]] QColor onTertiary() const { return colour(&ColorScheme::onTertiary); }
    [[nodiscard]] QColor error() const { return colour(&ColorScheme::error); }
    [[nodiscard]] QColor onError() const { return colour(&ColorScheme::onError); }
    [[nodiscard]] QColor surface() const { return colour(&ColorScheme::surface); }
    [[nodiscard]] QColor surfaceContainerLowest() const
    {
        return colour(&ColorScheme::surfaceContainerLowest);
    }
    [[nodiscard]] QColor surfaceContainerLow() const { return colour(&ColorScheme::surfaceContainerLow); }
    [[nodiscard]] QColor surfaceContainer() const { return colour(&ColorScheme::surfaceContainer); }
    [[nodiscard]] QColor surfaceContainerHigh() const { return colour(&ColorScheme::surfaceContainerHigh); }
    [[nodiscard]] QColor surfaceContainerHighest() const
    {
        return colour(&ColorScheme::surfaceContainerHighest);
    }
    [[nodiscard]] QColor onSurface() const { return colour(&ColorScheme::onSurface); }
    [[nodiscard]] QColor onSurfaceVariant() const { return colour(&ColorScheme::onSurfaceVariant); }
    [[nodiscard]] QColor outline() const { return colour(&ColorScheme::outline); }
    [[nodiscard]] QColor outlineVariant() const { return colour(&ColorScheme::outlineVariant); }
    [[nodiscard]] QColor inverseSurface() const { return colour(&ColorScheme::inverseSurface); }
    [[nodiscard]] QColor inverseOnSurface() const { return colour(&ColorScheme::inverseOnSurface); }
    [[nodiscard]] QColor inversePrimary() const { return colour(&ColorScheme::inversePrimary); }
    [[nodiscard]] QColor scrim() const { return colour(&ColorScheme::scrim); }
    [[nodiscard]] QColor windowBackground() const { return surfaceContainerLowest(); }
    [[nodiscard]] QColor headerBackground() const { return surface(); }
    [[nodiscard]] QColor cardBackground() const { return surfaceContainerLow(); }
    [[nodiscard]] QColor footerBackground() const { return surfaceContainerLowest(); }
    [[nodiscard]] QColor cardBorder() const;
    [[nodiscard]] QColor tooltipBackground() const;
    [[nodiscard]] QColor tooltipText() const;
    [[nodiscard]] QColor focusRing() const { return primary(); }
    [[nodiscard]] double buttonRadius() const { return light_.buttonRadius; }
    [[nodiscard]] double inputRadius() const { return light_.inputRadius; }
    [[nodiscard]] double cardRadius() const { return light_.cardRadius; }
    [[nodiscard]] double dividerSpace() const { return light_.dividerSpace; }
    // Reads the system's fonts again; runs on its own when the application's fonts change.
    void reloadFonts();
    // The family the type scale is set in: Material's own where the desktop has it, else the desktop's.
    [[nodiscard]] static QString family();
    // The weights to ask for in place of 600 and 800, for the same look at less cost (DrawnWeights).
    [[nodiscard]] int semiBold() const;
    [[nodiscard]] int extraBold() const;
    [[nodiscard]] QFont displaySmall() const { return font(36, 400, 0); }
    [[nodiscard]] QFont headlineSmall() const { return font(24, 400, 0); }
    [[nodiscard]] QFont titleLarge() const { return font(22, 400, 0); }
    [[nodiscard]] QFont titleMedium() const { return font(16, 500, 0.15); }
    [[nodiscard]] QFont titleSmall() const { return font(14, 500, 0.1); }
    [[nodiscard]] QFont bodyLarge() const { return font(16, 400, 0.5); }
    [[nodiscard]] QFont bodyMedium() const { return font(14, 400, 0.25); }
    [[nodiscard]] QFont bodySmall() const { return font(12, 400, 0.4); }
    [[nodiscard]] QFont labelLarge() const { return font(14, 500, 0.1); }
    [[nodiscard]] QFont labelMedium() const { return font(12, 500, 0.5); }
    [[nodiscard]] QFont labelSmall() const { return font(11, 500, 0.5); }

Q_SIGNALS:
    void darkChanged();
    void highContrastChanged();
    void settledChanged();
    void colorsChanged();
    void fontsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void followContrast();
    [[nodiscard]] QColor colour(Argb ColorScheme::*role) const;
    [[nodiscard]] QString currentFamily() const;
    [[nodiscard]] QFont font(int pixelSize, int weight, double letterSpacing) const;

    ThemeModeController& mode_;
    SystemAppearance& appearance_;
    const VantrelThemeData light_ = VantrelTheme::light();
    const VantrelThemeData darkTheme_ = VantrelTheme::dark();
    const VantrelThemeData highContrastLight_ = VantrelTheme::light(Contrast::high);
    const VantrelThemeData highContrastDark_ = VantrelTheme::dark(Contrast::high);
    bool dark_ = false;
    bool highContrast_ = false;
    // The face the theme writes in; empty for the application's own.
    QString face_;
    // 0 shows the light theme, 1 the dark one; in between while blending.
    double blend_ = 0;
    QVariantAnimation animation_;
};

} // namespace vantrel
