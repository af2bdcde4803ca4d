#include "app/bootstrap/vantrel_bootstrap.h"
#include "di/ampora_providers.h"
#include "idle_probe.h"
#include "result_frame.h"
#include "screenshot.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

#ifdef Q_OS_WIN
#include "win32/windows_entry.h"
#endif

Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Ampora_UiPlugin)

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // Console and COM before Qt, COM left after it; the arguments as the system splits them.
    quillmoss::win32::WindowsEntry windows(argc > 0 ? argv[0] : nullptr);
    QGuiApplication app(windows.argc(), windows.argv());
#else
    QGuiApplication app(argc, argv);
#endif
    QGuiApplication::setApplicationName(QStringLiteral("quillmoss"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QCommandLineParser parser;
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Save the window as a PNG once the batteries show, then exit."),
        QStringLiteral("FILE"));
    // Benchmark switches: quiet, and without them the window behaves as usual.
    const QCommandLineOption exitOnResult(
        QStringLiteral("exit-after-first-result"),
        QStringLiteral("Exit with 0 right after the first frame that shows the batteries; prints nothing."));
    const QCommandLineOption idleProbe(
        QStringLiteral("idle-probe"),
        QStringLiteral("From the first frame that shows the batteries, count frames and timer events for MS "
                       "milliseconds (1 to 60000), print the counts and exit."),
        QStringLiteral("MS"));
    const QCommandLineOption screenshotSize(QStringLiteral("screenshot-size"),
                                            QStringLiteral("Resize the window to WIDTHxHEIGHT before the screenshot."),
                                            QStringLiteral("WIDTHxHEIGHT"));
    parser.addOptions({screenshot, screenshotSize, exitOnResult, idleProbe});
    parser.addHelpOption();
    parser.process(app);
    bool spanOk = false;
    const int idleSpan = parser.isSet(idleProbe) ? parser.value(idleProbe).toInt(&spanOk) : 0;
    if (parser.isSet(idleProbe) && (!spanOk || idleSpan < 1 || idleSpan > 60000)) {
        std::fputs("quillmoss: --idle-probe takes milliseconds from 1 to 60000\n", stderr);
        return 2;
    }

    // The runner's own window: hidden until the application's set-up shows it.
    QQuickView view;
    view.setTitle(QStringLiteral("quillmoss"));
    view.setGeometry(10, 10, 1280, 720);
    QObject::connect(view.engine(), &QQmlEngine::quit, &app, &QGuiApplication::quit);
#ifdef Q_OS_WIN
    view.create();
    windows.adoptWindow(view, {10, 10, 1280, 720});
#endif

    vantrel::VantrelBootstrap::run(view, ampora::amporaAppSpec(),
                                   QUrl(QStringLiteral("qrc:/Ampora/Ui/AmporaHome.qml")));
    if (view.status() != QQuickView::Ready || view.rootObject() == nullptr) {
        std::fputs("Failed to create view controller.\n", stderr);
        return 1;
    }
    if (parser.isSet(screenshotSize)) {
        const QStringList parts = parser.value(screenshotSize).split(u'x');
        const int width = parts.size() == 2 ? parts[0].toInt() : 0;
        const int height = parts.size() == 2 ? parts[1].toInt() : 0;
        if (width <= 0 || height <= 0 || width > 10000 || height > 10000) {
            std::fputs("quillmoss: --screenshot-size takes WIDTHxHEIGHT, e.g. 680x480\n", stderr);
            return 2;
        }
        view.resize(width, height);
    }
    if (parser.isSet(screenshot)) {
        quillmoss::saveScreenshotWhenLoaded(view, parser.value(screenshot));
    } else if (parser.isSet(idleProbe)) {
        quillmoss::probeIdleAfterResult(view, std::chrono::milliseconds(idleSpan));
    } else if (parser.isSet(exitOnResult)) {
        quillmoss::whenResultShown(view, [] { QCoreApplication::exit(0); });
    }
    return QGuiApplication::exec();
}
