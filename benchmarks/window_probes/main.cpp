// The window as the benchmarks measure it: quillmoss's own run, with one probe watching it from its first
// result. scripts/bench-window drives it; the product carries none of this.
#include "fleet_probe.h"
#include "host_window.h"
#include "idle_probe.h"
#include "quillmoss_run.h"
#include "refresh_probe.h"
#include "result_frame.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickView>
#include <QtQml/QQmlExtensionPlugin>
#include <chrono>
#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Ampora_UiPlugin)

namespace {

// Exits 0 right after the first frame that shows the batteries, printing the moment it was swapped in µs
// since the epoch, for the start-up benchmark to tell apart from the exit.
void exitAfterFirstResult(QQuickView& view)
{
    quillmoss::whenResultShown(view, [](quillmoss::SwapTime swapped) {
        std::printf(
            "%lld\n",
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::microseconds>(swapped.time_since_epoch()).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // The probes' options are read here; the window is given none of them, so that no value of theirs passes
    // for a report to open.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    int windowArgc = 1;
    QGuiApplication app(windowArgc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Ampora window with one benchmark probe."));
    const QCommandLineOption firstResult(
        QStringLiteral("exit-after-first-result"),
        QStringLiteral("Exit with 0 right after the first frame that shows the batteries; print that moment, "
                       "in microseconds since the epoch."));
    const QCommandLineOption idle(
        QStringLiteral("idle-probe"),
        QStringLiteral("From the first frame that shows the batteries, count frames and timer events for MS "
                       "milliseconds (1 to 60000), print the counts and exit."),
        QStringLiteral("MS"));
    const QCommandLineOption refresh(
        QStringLiteral("refresh-probe"),
        QStringLiteral(
            "From the first frame that shows the batteries, refresh N times (1 to 100000), each up "
            "to the frame that shows the result, print the resident memory along the way and "
            "exit."),
        QStringLiteral("N"));
    const QCommandLineOption fleetOption(
        QStringLiteral("fleet-probe"),
        QStringLiteral(
            "From the first frame that shows the batteries, open FOLDER as a list of reports, print "
            "how long it took, the longest frame gap, the sort and filter times and the peak memory, "
            "and exit."),
        QStringLiteral("FOLDER"));
    parser.addOptions({firstResult, idle, refresh, fleetOption});
    parser.addHelpOption();
    parser.process(arguments);

    std::function<void(quillmoss::HostWindow&)> probe;
    bool ok = true;
    if (parser.isSet(idle)) {
        const int span = parser.value(idle).toInt(&ok);
        if (!ok || span < 1 || span > 60000) {
            std::fputs("window_probes: --idle-probe takes milliseconds from 1 to 60000\n", stderr);
            return 2;
        }
        probe = [span](QQuickView& view) {
            quillmoss::probeIdleAfterResult(view, std::chrono::milliseconds(span));
        };
    } else if (parser.isSet(refresh)) {
        const int count = parser.value(refresh).toInt(&ok);
        if (!ok || count < 1 || count > 100000) {
            std::fputs("window_probes: --refresh-probe takes a count from 1 to 100000\n", stderr);
            return 2;
        }
        probe = [count](QQuickView& view) { quillmoss::probeRefreshes(view, count); };
    } else if (parser.isSet(fleetOption)) {
        probe = [folder = parser.value(fleetOption)](QQuickView& view) {
            quillmoss::probeFleet(view, folder);
        };
    } else if (parser.isSet(firstResult)) {
        probe = [](QQuickView& view) { exitAfterFirstResult(view); };
    } else {
        std::fputs("window_probes: give --exit-after-first-result, --idle-probe MS or --refresh-probe N\n",
                   stderr);
        return 2;
    }
    // The runner takes only its own options from the command line, so ours pass it untouched.
    return quillmoss::run(app, QUrl(QStringLiteral("qrc:/Ampora/Ui/AmporaHome.qml")), {},
                          [&probe](quillmoss::HostWindow& window) { probe(window); });
}
