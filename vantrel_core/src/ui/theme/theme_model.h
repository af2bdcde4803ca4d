/*
 * Gives QML one object to bind to for colours, shape sizes and fonts. The getters are thin: a
 * colour is worked out from the blend and contrast in colors_ each time it is read, a font is
 * built by type_, and neither result is kept here. Changes arrive from the mode controller, the
 * desktop's appearance and the application's font notices; their handlers store the new state or
 * move the blend, then emit the notify signal on which the bindings read again. State therefore
 * has to be in place before its signal goes out.
 */
#pragma once

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_shapes.h"
#include "ui/theme/theme_type.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// Named only as pointers in the signature of create(), so declarations are enough here.
class QQmlEngine;
class QJSEngine;

namespace vantrel {

class ProviderContainer;
class SystemAppearance;
class ThemeModeController;

// The theme every view reads, by the names QML knows: the colours of the theme in force (ThemeColors), its
// shapes (ThemeShapes) and its type scale (ThemeType). A change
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
    // Starts at the end of the blend that fits the current mode and preference, 1 for dark and 0
    // for light, so no animation runs at startup. Both arguments are kept by reference and must
    // outlive the model. The QGuiApplication must exist already, since the constructor connects to
    // it and installs an event filter on it.
    ThemeModel(ThemeModeController& mode, SystemAppearance& appearance, QObject* parent = nullptr);
    // The factory the QML engine calls for the singleton, needed because the constructor takes
    // arguments QML cannot supply. Neither parameter is used: the mode controller and the
    // appearance come from the UI's provider container. The object is returned without a parent,
    // and the engine takes ownership of it.
    static ThemeModel* create(QQmlEngine* engine, QJSEngine* js);

    // Whether the dark theme is in force (the target while a blend runs).
    [[nodiscard]] bool dark() const { return dark_; }
    // Whether the colours are the high-contrast ones, in which every text reaches 4.5:1 on its ground.
    [[nodiscard]] bool highContrast() const { return colors_.highContrast(); }
    // 0 while the light colours show, 1 while the dark ones do, in between during a blend.
    [[nodiscard]] double blend() const { return colors_.blend(); }
    // A colour of the product's own between its light and its dark value, as the theme's colours are at
    // `blend`; bound to `blend`, it follows a blend with them.
    Q_INVOKABLE [[nodiscard]] static QColor mix(const QColor& light, const QColor& dark, double blend);
    // Whether the theme in force is known: false only while "system" waits for the desktop's first answer.
    [[nodiscard]] bool settled() const;
    // The role getters from here on pass a member pointer to colors_, which picks the scheme pair
    // and blends it. A new role needs a getter and a property that notifies with colorsChanged;
    // without that signal its bindings would keep the old colour through a blend or a contrast
    // change.
    [[nodiscard]] QColor primary() const { return colors_.of(&ColorScheme::primary); }
    [[nodiscard]] QColor onPrimary() const { return colors_.of(&ColorScheme::onPrimary); }
    [[nodiscard]] QColor primaryContainer() const { return colors_.of(&ColorScheme::primaryContainer); }
    [[nodiscard]] QColor onPrimaryContainer() const { return colors_.of(&ColorScheme::onPrimaryContainer); }
    [[nodiscard]] QColor secondaryContainer() const { return colors_.of(&ColorScheme::secondaryContainer); }
    [[nodiscard]] QColor onSecondaryContainer() const
    {
        return colors_.of(&ColorScheme::onSecondaryContainer);
    }
    [[nodiscard]] QColor tertiary() const { return colors_.of(&ColorScheme::tertiary); }
    [[nodiscard]] QColor onTertiary() const { return colors_.of(&ColorScheme::onTertiary); }
    [[nodiscard]] QColor error() const { return colors_.of(&ColorScheme::error); }
    [[nodiscard]] QColor onError() const { return colors_.of(&ColorScheme::onError); }
    [[nodiscard]] QColor surface() const { return colors_.of(&ColorScheme::surface); }
    [[nodiscard]] QColor surfaceContainerLowest() const
    {
        return colors_.of(&ColorScheme::surfaceContainerLowest);
    }
    [[nodiscard]] QColor surfaceContainerLow() const { return colors_.of(&ColorScheme::surfaceContainerLow); }
    [[nodiscard]] QColor surfaceContainer() const { return colors_.of(&ColorScheme::surfaceContainer); }
    [[nodiscard]] QColor surfaceContainerHigh() const
    {
        return colors_.of(&ColorScheme::surfaceContainerHigh);
    }
    [[nodiscard]] QColor surfaceContainerHighest() const
    {
        return colors_.of(&ColorScheme::surfaceContainerHighest);
    }
    [[nodiscard]] QColor onSurface() const { return colors_.of(&ColorScheme::onSurface); }
    [[nodiscard]] QColor onSurfaceVariant() const { return colors_.of(&ColorScheme::onSurfaceVariant); }
    [[nodiscard]] QColor outline() const { return colors_.of(&ColorScheme::outline); }
    [[nodiscard]] QColor outlineVariant() const { return colors_.of(&ColorScheme::outlineVariant); }
    [[nodiscard]] QColor inverseSurface() const { return colors_.of(&ColorScheme::inverseSurface); }
    [[nodiscard]] QColor inverseOnSurface() const { return colors_.of(&ColorScheme::inverseOnSurface); }
    [[nodiscard]] QColor inversePrimary() const { return colors_.of(&ColorScheme::inversePrimary); }
    [[nodiscard]] QColor scrim() const { return colors_.of(&ColorScheme::scrim); }
    // From here to focusRing() the colours are named by place, and ThemeColors decides which role
    // each place takes, so a place can change its role without a change in the views.
    [[nodiscard]] QColor windowBackground() const { return colors_.windowBackground(); }
    [[nodiscard]] QColor headerBackground() const { return colors_.headerBackground(); }
    [[nodiscard]] QColor cardBackground() const { return colors_.cardBackground(); }
    // Takes the same role as windowBackground(), so the two match at every blend and contrast.
    [[nodiscard]] QColor footerBackground() const { return colors_.footerBackground(); }
    // Half transparent, unlike a plain role: what shows depends on the ground it is drawn over.
    [[nodiscard]] QColor cardBorder() const { return colors_.cardBorder(); }
    [[nodiscard]] QColor tooltipBackground() const { return colors_.tooltipBackground(); }
    [[nodiscard]] QColor tooltipText() const { return colors_.tooltipText(); }
    [[nodiscard]] QColor focusRing() const { return colors_.focusRing(); }
    // The shape values are compile-time constants, which is why their properties are CONSTANT and
    // have no notify signal.
    [[nodiscard]] double buttonRadius() const { return ThemeShapes::buttonRadius; }
    [[nodiscard]] double inputRadius() const { return ThemeShapes::inputRadius; }
    [[nodiscard]] double cardRadius() const { return ThemeShapes::cardRadius; }
    [[nodiscard]] double dividerSpace() const { return ThemeShapes::dividerSpace; }
    // Reads the system's fonts again; runs on its own when the application's fonts change.
    void reloadFonts();
    // The family the type scale is set in (ThemeType).
    [[nodiscard]] static QString family() { return ThemeType::family(); }
    // May block the caller: the first read after a font reload has to look the weights up again,
    // or wait for a prefetch under way. If Qt draws 600 with a 500 face, this gives 500; if it
    // draws it with a 700 face, which lies across the bold line, it stays 600.
    [[nodiscard]] int semiBold() const { return type_.semiBold(); }
    // The same lookup for 800: a 700 face gives 700, while a 500 face leaves 800, because Qt would
    // thicken that face for 800 but not for 500.
    [[nodiscard]] int extraBold() const { return type_.extraBold(); }
    // Each font getter starts from the application's font and lays the style's size, weight and
    // letter spacing over it, so what a style does not set follows the desktop.
    [[nodiscard]] QFont displaySmall() const { return type_.font(ThemeType::displaySmall); }
    [[nodiscard]] QFont headlineSmall() const { return type_.font(ThemeType::headlineSmall); }
    [[nodiscard]] QFont titleLarge() const { return type_.font(ThemeType::titleLarge); }
    [[nodiscard]] QFont titleMedium() const { return type_.font(ThemeType::titleMedium); }
    [[nodiscard]] QFont titleSmall() const { return type_.font(ThemeType::titleSmall); }
    [[nodiscard]] QFont bodyLarge() const { return type_.font(ThemeType::bodyLarge); }
    [[nodiscard]] QFont bodyMedium() const { return type_.font(ThemeType::bodyMedium); }
    [[nodiscard]] QFont bodySmall() const { return type_.font(ThemeType::bodySmall); }
    [[nodiscard]] QFont labelLarge() const { return type_.font(ThemeType::labelLarge); }
    [[nodiscard]] QFont labelMedium() const { return type_.font(ThemeType::labelMedium); }
    [[nodiscard]] QFont labelSmall() const { return type_.font(ThemeType::labelSmall); }

Q_SIGNALS:
    // Goes out before the colours move: a handler sees the new dark() but still the old blend().
    void darkChanged();
    void highContrastChanged();
    // Passed on from each mode change and from the desktop's answer without a comparison, so
    // settled() may read the same as before, as when the mode goes from light to dark.
    void settledChanged();
    // Emitted at each step of a blend, so handlers run many times within one change of theme and
    // should stay cheap.
    void colorsChanged();
    void fontsChanged();

protected:
    // Installed on the application, so it sees the events of other objects too and has to check
    // for the application itself before it reloads the fonts. It does not consume the event.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Does nothing if the effective theme stays the same, as when the mode goes from "system" to
    // dark on a desktop that prefers dark. Otherwise it stops a running blend first, so that no
    // later step overwrites the new state. Until the desktop has answered the colours jump; after
    // that they animate from the current blend, so turning back at 0.3 runs from 0.3 to 0.
    void follow();
    // Leaves the blend and its animation alone and swaps only the pair of schemes they work
    // between.
    void followContrast();

    ThemeModeController& mode_;
    SystemAppearance& appearance_;
    // The target, while colors_ holds how far the colours have come. It must stay declared before
    // colors_, whose initial blend is computed from it.
    bool dark_ = false;
    ThemeColors colors_;
    // Remembers the face it found, so a change of the system's fonts shows only after
    // reloadFonts().
    ThemeType type_;
    // Each value it reports becomes the blend in colors_. The easing is slow at both ends: 50 ms
    // into a 200 ms run from 0 to 1, the blend is 0.125, not 0.25.
    QVariantAnimation animation_;
};

} // namespace vantrel
