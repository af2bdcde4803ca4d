#include "app/app_providers.h"
#include "app/bootstrap/show_gate.h"
#include "app/bootstrap/vantrel_bootstrap.h"
#include "app/bootstrap/window_setup.h"
#include "app/data_folder.h"
#include "app/locale/qt_translations.h"
#include "app/locale/vantrel_locale_controller.h"
#include "platform/desktop/qt_display_control.h"
#include "platform/desktop/qt_window_control.h"
#include "ui/qml_preload.h"
#include "ui/ui_scope.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <memory>

namespace vantrel {

void VantrelBootstrap::run(QQuickView& view, const AppSpec& app, const QUrl& home)
{
    // The queued show task still uses them after run returns: they live as long as the window.
    static std::unique_ptr<QtWindowControl> window;
    static std::unique_ptr<QtDisplayControl> displays;
    window = std::make_unique<QtWindowControl>(view);
    displays = std::make_unique<QtDisplayControl>();
    // The home is mounted by the loop's next turn; its first content, when quick, goes into the first frame.
    setUpWindow(*window, *displays, app, [&view](std::function<void()> showTask) {
        QTimer::singleShot(0, &view, [&view, showTask = std::move(showTask)]() mutable {
            whenSettled(view.rootObject(), kFirstContentWait, std::move(showTask));
        });
    });

    std::shared_ptr<SettingsService> settings = openSettingsStore(dataFolder(app.id));

    // Lives for the whole run: the views and every controller read it until the process ends.
    static std::unique_ptr<ProviderContainer> container;
    container = std::make_unique<ProviderContainer>(std::vector<ProviderContainer::Override>{
        {appSpecProvider, std::make_shared<AppSpec>(app)},
        {settingsServiceProvider, std::move(settings)},
    });
    setUiContainer(container.get());
    // Qt's own words (its dialogs' buttons, their dates) in the interface language, now and at each change.
    static std::unique_ptr<QtTranslations> qtWords;
    qtWords = std::make_unique<QtTranslations>(container->read(vantrelLocaleProvider));

    // Text as the desktop's other applications draw it, by the platform's rasteriser fitted to the pixel
    // grid: sharper at our sizes than distance fields, and quicker to a first frame. Nothing here scales
    // or turns text, where distance fields would do better.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);

    prepareEngine(*view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("home"), home}});
    view.setSource(appFrameUrl());
}

} // namespace vantrel
