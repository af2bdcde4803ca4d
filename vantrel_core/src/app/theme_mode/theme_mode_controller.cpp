#include "app/theme_mode/theme_mode_controller.h"

#include "app/app_providers.h"

namespace vantrel {

ThemeModeController::ThemeModeController(ProviderContainer& container, QObject* parent)
    : QObject(parent), container_(container), mode_(build())
{}

QString ThemeModeController::modeName() const
{
    return mode_ == ThemeMode::light ? QStringLiteral("light")
           : mode_ == ThemeMode::dark ? QStringLiteral("dark")
                                      : QStringLiteral("system");
}

ThemeMode ThemeModeController::build()
{
    const auto v = container_.read(settingsServiceProvider).getString(QStringLiteral("themeMode"));
    return v == QStringLiteral("light") ? ThemeMode::light
           : v == QStringLiteral("dark") ? ThemeMode::dark
                                        : ThemeMode::system;
}

QFuture<void> ThemeModeController::toggle()
{
    return set(mode_ == ThemeMode::system ? ThemeMode::light
               : mode_ == ThemeMode::light ? ThemeMode::dark
                                           : ThemeMode::system);
}

QFuture<void> ThemeModeController::set(ThemeMode mode)
{
    mode_ = mode;
    Q_EMIT modeChanged();
    return container_.read(settingsServiceProvider).setString(QStringLiteral("themeMode"), modeName());
}

void ThemeModeController::startToggle()
{
    (void)toggle();
}

const Provider<ThemeModeController> themeModeProvider{
    [](ProviderContainer& c) { return std::make_shared<ThemeModeController>(c); }};

} // namespace vantrel
