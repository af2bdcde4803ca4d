/*
 * Keeps the current theme mode in memory and its name in the settings service. The constructor
 * reads the stored name through build(); toggle() works out the next mode and passes it to set(),
 * which updates, signals and then stores. The names themeModeName() writes are those build()
 * compares with, so change them together.
 */
#include "app/theme_mode/theme_mode_controller.h"

#include "app/app_providers.h"
#include "app/failed_future.h"

#include <QLoggingCategory>

namespace vantrel {
namespace {

Q_LOGGING_CATEGORY(lcTheme, "vantrel.theme")

const QString kThemeModeKey = QStringLiteral("themeMode");

[[nodiscard]] ThemeMode next(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::system:
        return ThemeMode::light;
    case ThemeMode::light:
        return ThemeMode::dark;
    case ThemeMode::dark:
        return ThemeMode::system;
    }
    return ThemeMode::system;
}

} // namespace

QString themeModeName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::system:
        return QStringLiteral("system");
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    }
    return QStringLiteral("system");
}

// build() already uses container_, which is bound by then only because the class declares it
// before mode_.
ThemeModeController::ThemeModeController(ProviderContainer& container, QObject* parent)
    : QObject(parent), container_(container), mode_(build())
{}

ThemeMode ThemeModeController::build()
{
    const std::optional<QString> stored = container_.read(settingsServiceProvider).getString(kThemeModeKey);
    // An absent value equals no string, so it falls through to system like an unknown name.
    if (stored == QStringLiteral("light")) {
        return ThemeMode::light;
    }
    if (stored == QStringLiteral("dark")) {
        return ThemeMode::dark;
    }
    return ThemeMode::system;
}

QFuture<void> ThemeModeController::toggle()
{
    return set(next(mode_));
}

QFuture<void> ThemeModeController::set(ThemeMode mode)
{
    // Only the signal depends on a change; the write below runs regardless, so setting the same
    // mode again can store it after a failed write.
    if (mode_ != mode) {
        mode_ = mode;
        Q_EMIT modeChanged();
    }
    // A throw before any future exists becomes a failed future, so callers meet one kind of
    // failure.
    try {
        return container_.read(settingsServiceProvider).setString(kThemeModeKey, themeModeName(mode));
    } catch (...) {
        return failedFuture(std::current_exception());
    }
}

void ThemeModeController::startToggle()
{
    toggle()
        .onFailed(this,
                  [](const std::exception& e) {
                      qCWarning(lcTheme) << "the theme mode could not be stored:" << e.what();
                  })
        .onFailed(this, [] { qCWarning(lcTheme) << "the theme mode could not be stored"; });
}

const Provider<ThemeModeController> themeModeProvider{
    [](ProviderContainer& c) { return std::make_shared<ThemeModeController>(c); }};

} // namespace vantrel
