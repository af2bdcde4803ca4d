#include "quillmoss_run.h"

#include "di/ampora_providers.h"
#include "host_window.h"
#include "runner_options.h"
#include "screenshot.h"
#include "ui/fleet/fleet_model.h"
#include "ui/qml_preload.h"
#include "ui/theme/drawn_weights.h"
#include "ui/theme/theme_model.h"
#include "ui/ui_scope.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickStyle>
#include <cstdio>

namespace quillmoss {

QIcon appIcon()
{
    // The embedded image, read as an image: an icon-theme lookup and Qt's search for an icon engine would
    // cost the first frame some milliseconds, and desktops take the icon from the installed .desktop file.
    return QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/icons/ampora-256.png"))));
}

int run(QGuiApplication& app, const QUrl& home, const std::function<void(QQuickView&)>& adopt,
        const std::function<void(HostWindow&)>& started)
{
    // Qt gathers small images into one shared texture of 2048 × 1024 by default, which costs a first frame
    // dearly where the GPU is emulated. Our few icons fit in far less; a user's own setting stays.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "256");
        qputenv("QSG_ATLAS_HEIGHT", "256");
    }
    QGuiApplication::setApplicationName(QStringLiteral("quillmoss"));
    // Lets a Wayland desktop match the window to the installed .desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vantrel.Ampora"));
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    const RunnerOptions options = runnerOptions(app.arguments());
    if (options.error) {
        std::fprintf(stderr, "quillmoss: %s\n", qPrintable(*options.error));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(options.helpText), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }

    // Which faces draw the type scale's in-between weights is asked while the window sets up the graphics
    // driver, on a thread of its own.
    const vantrel::DrawnWeights::Prefetch weights =
        vantrel::DrawnWeights::prefetch([] { return vantrel::ThemeModel::family(); });
    // Made before the window: the frame's and the home's QML load on the engine's own thread while the
    // window's constructor sets up the graphics driver on this one. Both outlive the window.
    QQmlEngine engine;
    const vantrel::QmlPreload preload(engine, home);
    HostWindow window(&engine);
    // The icon waits for the first frame: handing it to the window system would hold that frame back.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &app, [] { QGuiApplication::setWindowIcon(appIcon()); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (adopt) {
        adopt(window);
    }
    if (!window.start(ampora::amporaAppSpec(), home)) {
        return 1;
    }
    if (options.screenshotSize) {
        const QStringList parts = options.screenshotSize->split(u'x');
        const int width = parts.size() == 2 ? parts[0].toInt() : 0;
        const int height = parts.size() == 2 ? parts[1].toInt() : 0;
        if (width <= 0 || height <= 0 || width > 10000 || height > 10000) {
            std::fputs("quillmoss: --screenshot-size takes WIDTHxHEIGHT, e.g. 680x480\n", stderr);
            return 2;
        }
        window.resize(width, height);
    }
    if (!options.reports.isEmpty()) {
        vantrel::uiContainer().read(ampora::fleetModelProvider).openPaths(options.reports);
    }
    if (options.screenshot) {
        saveScreenshotWhenLoaded(window, *options.screenshot, !options.reports.isEmpty());
    } else if (started) {
        started(window);
    }
    return QGuiApplication::exec();
}

} // namespace quillmoss
