/*
 * Brings the QML application up: the window is sized and shown first, then the settings store and
 * the application record go into a provider container, and the application frame is loaded last,
 * because the views read that container.
 */
#include "app/app_providers.h"
#include "app/bootstrap/vantrel_bootstrap.h"
#include "services/settings/json_settings_service.h"
#include "ui/ui_scope.h"

#include <QQuickView>
#include <cstdio>
#include <memory>

namespace vantrel {
namespace {

[[nodiscard]] std::shared_ptr<SettingsService> openSettings(const QString& folder)
{
    return std::make_shared<JsonSettingsService>(folder);
}

void setUpWindow(QQuickView& view, const AppSpec& app)
{
    view.resize(app.windowSize.toSize());
    view.setMinimumSize(app.minimumWindowSize.toSize());
    view.setColor(Qt::transparent);
    view.setTitle(app.name);
    view.show();
    view.requestActivate();
}

} // namespace

void VantrelBootstrap::run(QQuickView& view, const AppSpec& app, const QUrl& home)
{
    setUpWindow(view, app);
    std::shared_ptr<SettingsService> settings = openSettings(settingsDirectory(app.id));

    // Lives for the whole run: the views and every controller read it until the process ends.
    static std::unique_ptr<ProviderContainer> container;
    container = std::make_unique<ProviderContainer>(std::vector<ProviderContainer::Override>{
        {appSpecProvider, std::make_shared<AppSpec>(app)},
        {settingsServiceProvider, std::move(settings)},
    });
    // Only a raw pointer is handed over, so the static above must keep owning the container.
    setUiContainer(container.get());

    view.setResizeMode(QQuickView::SizeRootObjectToView);
    // Must come before setSource: initial properties are applied while the root object is being
    // created.
    view.setInitialProperties({{QStringLiteral("home"), home}});
    view.setSource(QUrl(QStringLiteral("qrc:/Vantrel/Ui/VantrelApp.qml")));
}

} // namespace vantrel
