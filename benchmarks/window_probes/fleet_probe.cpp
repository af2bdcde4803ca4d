/*
 * Measures the report list inside a live window: reading a folder while frames keep coming, then
 * sorting, filtering and searching its rows. The work starts in the callback of whenResultShown,
 * where a frame handler and a progress handler share one Run. Once reading stops, the progress
 * handler takes the timings, prints them and ends the event loop with 0. If no reading starts, the
 * exit code is 1.
 */
#include "fleet_probe.h"

#include "peak_memory.h"
#include "result_frame.h"
#include "ui/fleet/fleet_model.h"
#include "ui/ui_scope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickView>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace quillmoss {
namespace {

// Median milliseconds of `runs` calls of `f`.
template <typename F> double medianMs(int runs, F f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        f();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // Five runs give the third smallest time; an even count gives the upper of the two middle
    // ones. The count must be at least 1, since an empty list has no element to return.
    return times[times.size() / 2];
}

struct Run {
    QElapsedTimer clock;
    QElapsedTimer sinceFrame;
    qint64 longestGapNs = 0;
    QMetaObject::Connection frames;
};

} // namespace

void probeFleet(QQuickView& view, const QString& folder)
{
    whenResultShown(view, [&view, folder](SwapTime) {
        ampora::FleetModel& fleet = vantrel::uiContainer().read(ampora::fleetModelProvider);
        auto run = std::make_shared<Run>();
        // With the view as context the handler runs in the view's thread, so Run needs no lock
        // even if frames are swapped on another.
        run->frames = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&view, run] {
            run->longestGapNs = std::max(run->longestGapNs, run->sinceFrame.nsecsElapsed());
            run->sinceFrame.restart();
            view.update(); // the next frame at once: any wait is the UI thread's
        });
        run->clock.start();
        run->sinceFrame.start();
        fleet.openPaths({folder});
        if (!fleet.reading()) {
            std::fprintf(stderr, "window_probes: %s gave no reports to read\n", qPrintable(folder));
            QCoreApplication::exit(1);
            return;
        }
        QObject::connect(&fleet, &ampora::FleetModel::progressChanged, &view, [&view, &fleet, run] {
            // The cleared connection marks the probe as done, so a progressChanged during or after
            // the timings returns here instead of starting them again.
            if (fleet.reading() || !run->frames) {
                return;
            }
            const double readMs = double(run->clock.nsecsElapsed()) / 1e6;
            QObject::disconnect(run->frames);
            run->frames = {};
            const double sortMs = medianMs(5, [&] { fleet.sortBy(int(ampora::FleetColumn::computer)); });
            const double healthMs = medianMs(5, [&] { fleet.sortBy(int(ampora::FleetColumn::health)); });
            // Five flips leave the filter opposite to how it began; an even count would restore it
            // and change the summary printed below.
            const double filterMs = medianMs(5, [&] { fleet.setFilterBelow(!fleet.filterBelow()); });
            const double searchMs = medianMs(5, [&] {
                fleet.setSearch(fleet.search().isEmpty() ? QStringLiteral("fleet-9") : QString());
            });
            std::printf(
                "rows %d, read in %.0f ms, longest frame gap %.1f ms, sort by computer %.1f ms, by health "
                "%.1f ms, filter %.1f ms, search %.1f ms, peak RSS %.1f MiB\n",
                int(fleet.rows().size()), readMs, double(run->longestGapNs) / 1e6, sortMs, healthMs, filterMs,
                searchMs, double(peakKiB()) / 1024);
            // What the summary line says at the end, the filter and the search as the timings left them.
            std::printf("summary %s\n", qPrintable(fleet.summaryText()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}

} // namespace quillmoss
