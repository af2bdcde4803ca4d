#include "ui/theme/theme_model.h"

#include "app/theme_mode/theme_mode_controller.h"
#include "platform/desktop/system_appearance.h"
#include "ui/ui_scope.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace vantrel {
namespace {

constexpr int kBlendMs = 200;

[[nodiscard]] bool effectiveDark(const ThemeModeController& mode, const SystemAppearance& appearance)
{
    // There is no default label: system leaves the switch and takes the desktop's preference, as
    // would a value outside the enum.
    switch (mode.mode()) {
    case ThemeMode::light:
        return false;
    case ThemeMode::dark:
        return true;
    case ThemeMode::system:
        break;
    }
    return appearance.prefersDark();
}

} // namespace

QColor ThemeModel::mix(const QColor& light, const QColor& dark, double blend)
{
    return ThemeColors::mix(light.rgba(), dark.rgba(), blend);
}

ThemeModel::ThemeModel(ThemeModeController& mode, SystemAppearance& appearance, QObject* parent)
    : QObject(parent), mode_(mode), appearance_(appearance), dark_(effectiveDark(mode, appearance)),
      colors_(appearance.prefersHighContrast(), dark_ ? 1 : 0)
{
    animation_.setDuration(kBlendMs);
    animation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        colors_.setBlend(value.toDouble());
        Q_EMIT colorsChanged();
    });
    connect(&mode_, &ThemeModeController::modeChanged, this, &ThemeModel::follow);
    connect(&appearance_, &SystemAppearance::prefersDarkChanged, this, &ThemeModel::follow);
    connect(&appearance_, &SystemAppearance::prefersHighContrastChanged, this, &ThemeModel::followContrast);
    connect(&mode_, &ThemeModeController::modeChanged, this, &ThemeModel::settledChanged);
    connect(&appearance_, &SystemAppearance::answeredChanged, this, &ThemeModel::settledChanged);
    // Fonts installed or removed while we run come as a database change, a new default font as an event.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &ThemeModel::reloadFonts);
    qGuiApp->installEventFilter(this);
}

ThemeModel* ThemeModel::create(QQmlEngine*, QJSEngine*)
{
    ProviderContainer& c = uiContainer();
    return new ThemeModel(c.read(themeModeProvider), c.read(systemAppearanceProvider));
}

bool ThemeModel::settled() const
{
    return mode_.mode() != ThemeMode::system || appearance_.answered();
}

void ThemeModel::follow()
{
    const bool dark = effectiveDark(mode_, appearance_);
    if (dark == dark_) {
        return;
    }
    dark_ = dark;
    Q_EMIT darkChanged();
    animation_.stop();
    // The desktop's first answer is where the theme starts, not a change to watch.
    if (!appearance_.answered()) {
        colors_.setBlend(dark ? 1.0 : 0.0);
        Q_EMIT colorsChanged();
        return;
    }
    // From wherever a running blend is, so a quick second change turns back smoothly.
    animation_.setStartValue(colors_.blend());
    animation_.setEndValue(dark ? 1.0 : 0.0);
    animation_.start();
}

void ThemeModel::followContrast()
{
    const bool high = appearance_.prefersHighContrast();
    if (high == colors_.highContrast()) {
        return;
    }
    // At once: whoever asked for more contrast wants it now, and a running blend goes on between the
    // new pair of colours.
    colors_.setHighContrast(high);
    Q_EMIT highContrastChanged();
    Q_EMIT colorsChanged();
}

void ThemeModel::reloadFonts()
{
    type_.reload();
    Q_EMIT fontsChanged();
}

bool ThemeModel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange) {
        reloadFonts();
    }
    // The base class returns false, so the application still handles the event.
    return QObject::eventFilter(watched, event);
}

} // namespace vantrel
