#include "ui/theme/theme_model.h"

#include "app/theme_mode/theme_mode_controller.h"
#include "platform/desktop/system_appearance.h"
#include "platform/desktop/ui_faces.h"
#include "ui/theme/drawn_weights.h"
#include "ui/ui_scope.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>

namespace vantrel {
namespace {

constexpr int kBlendMs = 200;

// The face the theme writes in, empty for the application's own.
[[nodiscard]] QString themeFace()
{
    for (const QString& face : uiFaceCandidates()) {
        if (QFontDatabase::hasFamily(face)) {
            return face;
        }
    }
    return {};
}

[[nodiscard]] QColor mixed(Argb from, Argb to, double t)
{
    const QColor a = QColor::fromRgba(from);
    const QColor b = QColor::fromRgba(to);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

[[nodiscard]] bool effectiveDark(const ThemeModeController& mode, const SystemAppearance& appearance)
{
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
    return mixed(light.rgba(), dark.rgba(), blend);
}

ThemeModel::ThemeModel(ThemeModeController& mode, SystemAppearance& appearance, QObject* parent)
    : QObject(parent), mode_(mode), appearance_(appearance), dark_(effectiveDark(mode, appearance)),
      highContrast_(appearance.prefersHighContrast()), blend_(dark_ ? 1 : 0)
{
    animation_.setDuration(kBlendMs);
    animation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        blend_ = value.toDouble();
        Q_EMIT colorsChanged();
    });
    connect(&mode_, &ThemeModeController::modeChanged, this, &ThemeModel::follow);
    connect(&appearance_, &SystemAppearance::prefersDarkChanged, this, &ThemeModel::follow);
    connect(&appearance_, &SystemAppearance::prefersHighContrastChanged, this, &ThemeModel::followContrast);
    connect(&mode_, &ThemeModeController::modeChanged, this, &ThemeModel::settledChanged);
    connect(&appearance_, &SystemAppearance::answeredChanged, this, &ThemeModel::settledChanged);
    face_ = themeFace();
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
        blend_ = dark ? 1.0 : 0.0;
        Q_EMIT colorsChanged();
        return;
    }
    // From wherever a running blend is, so a quick second change turns back smoothly.
    animation_.setStartValue(blend_);
    animation_.setEndValue(dark ? 1.0 : 0.0);
    animation_.start();
}

void ThemeModel::followContrast()
{
    const bool high = appearance_.prefersHighContrast();
    if (high == highContrast_) {
        return;
    }
    // At once: whoever asked for more contrast wants it now, and a running blend goes on between the
    // new pair of colours.
    highContrast_ = high;
    Q_EMIT highContrastChanged();
    Q_EMIT colorsChanged();
}

QColor ThemeModel::colour(Argb ColorScheme::*role) const
{
    const ColorScheme& light = (highContrast_ ? highContrastLight_ : light_).scheme;
    const ColorScheme& dark = (highContrast_ ? highContrastDark_ : darkTheme_).scheme;
    return mixed(light.*role, dark.*role, blend_);
}

QColor ThemeModel::cardBorder() const
{
    QColor c = outlineVariant();
    c.setAlphaF(float(light_.cardBorderOpacity));
    return c;
}

QColor ThemeModel::tooltipBackground() const
{
    // Grey 700 at 90 % on light, white at 90 % on dark; opaque at high contrast, so that nothing under the
    // tip takes from its text's contrast.
    QColor c = mixed(0xFF616161, 0xFFFFFFFF, blend_);
    c.setAlphaF(highContrast_ ? 1.0f : 0.9f);
    return c;
}

QColor ThemeModel::tooltipText() const
{
    return mixed(0xFFFFFFFF, 0xFF000000, blend_);
}

void ThemeModel::reloadFonts()
{
    DrawnWeights::forget();
    face_ = themeFace();
    Q_EMIT fontsChanged();
}

bool ThemeModel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange) {
        reloadFonts();
    }
    return QObject::eventFilter(watched, event);
}

QString ThemeModel::family()
{
    const QString face = themeFace();
    return face.isEmpty() ? QGuiApplication::font().family() : face;
}

QString ThemeModel::currentFamily() const
{
    return face_.isEmpty() ? QGuiApplication::font().family() : face_;
}

int ThemeModel::semiBold() const
{
    return DrawnWeights::drawnWeight(currentFamily(), QFont::DemiBold);
}

int ThemeModel::extraBold() const
{
    return DrawnWeights::drawnWeight(currentFamily(), QFont::ExtraBold);
}

QFont ThemeModel::font(int pixelSize, int weight, double letterSpacing) const
{
    QFont f = QGuiApplication::font();
    if (!face_.isEmpty()) {
        f.setFamily(face_);
    }
    // Set, so that no style's upper-case button font shows through.
    f.setCapitalization(QFont::MixedCase);
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

} // namespace vantrel
