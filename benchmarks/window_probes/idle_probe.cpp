/*
 * Counts the frames and timer events of a window left alone for a given span. Once the result and
 * its histories are shown, a Probe counts swapped frames while an event filter on the application
 * counts timer events by receiver class. A single-shot timer ends the span, removes the filter and
 * turns the success of printing into the exit code.
 */
#include "idle_probe.h"

#include "result_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickView>
#include <QTimer>
#include <cstdio>
#include <map>
#include <string>

namespace quillmoss {
namespace {

class TimerCounter : public QObject {
public:
    explicit TimerCounter(const QObject* ownTimer) : ownTimer_(ownTimer) {}

    [[nodiscard]] const std::map<std::string, int>& byReceiver() const { return byReceiver_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // A QTimer receives its own timer event, so its ticks count under QTimer and not under the
        // object whose slot they call. The probe's end timer is left out because it is not part of
        // the window's activity.
        if (event->type() == QEvent::Timer && receiver != ownTimer_) {
            ++byReceiver_[receiver->metaObject()->className()];
        }
        // Returning false passes the event on; true would stop the timers being counted.
        return false;
    }

private:
    const QObject* ownTimer_;
    std::map<std::string, int> byReceiver_;
};

// Lives as long as the window, its parent.
class Probe : public QObject {
public:
    using QObject::QObject;

    QTimer end;
    TimerCounter timers{&end};
    int frames = 0;
};

[[nodiscard]] bool report(const Probe& probe, std::chrono::milliseconds span)
{
    int timers = 0;
    for (const auto& [name, count] : probe.timers.byReceiver()) {
        timers += count;
    }
    std::printf("idle %lld ms: %d frames, %d timer events\n", static_cast<long long>(span.count()),
                probe.frames, timers);
    for (const auto& [name, count] : probe.timers.byReceiver()) {
        std::printf("  %d timer events to %s\n", count, name.c_str());
    }
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

} // namespace

void probeIdleAfterResult(QQuickView& view, std::chrono::milliseconds span)
{
    // At rest means after the cards and their histories are in.
    whenResultShown(
        view,
        [&view, span](SwapTime) {
            auto* probe = new Probe(&view);
            // Queued delivery runs the increment in the probe's thread, so frames can be a plain
            // int even when a render thread swaps.
            QObject::connect(
                &view, &QQuickWindow::frameSwapped, probe, [probe] { ++probe->frames; },
                Qt::QueuedConnection);
            QCoreApplication::instance()->installEventFilter(&probe->timers);
            probe->end.setSingleShot(true);
            QObject::connect(&probe->end, &QTimer::timeout, &probe->end, [probe, span] {
                QCoreApplication::instance()->removeEventFilter(&probe->timers);
                QCoreApplication::exit(report(*probe, span) ? 0 : 1);
            });
            probe->end.start(span);
        },
        ResultPart::withHistories);
}

} // namespace quillmoss
