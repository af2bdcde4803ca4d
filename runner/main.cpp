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

Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Ampora_UiPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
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
    parser.addOptions({screenshot, exitOnResult, idleProbe});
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

    vantrel::VantrelBootstrap::run(view, ampora::amporaAppSpec(),
                                   QUrl(QStringLiteral("qrc:/Ampora/Ui/AmporaHome.qml")));
    if (view.status() != QQuickView::Ready || view.rootObject() == nullptr) {
        std::fputs("Failed to create view controller.\n", stderr);
        return 1;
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
