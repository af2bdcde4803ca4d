/*
 * Two single-shot timers lead to the same read: power events restart the short one, the
 * controller's signals the long one. follow() arms or stops them by the controller's phase. A read
 * that publishes re-arms the long timer through those signals, a failed one through the
 * continuation in read().
 */
#include "logic/controller/momentary_watch.h"

#include "logic/controller/ampo_controller.h"
#include "logic/platform/power_events.h"

namespace ampora {

MomentaryWatch::MomentaryWatch(AmpoController& controller, std::unique_ptr<PowerEvents> events, Timing timing,
                               QObject* parent)
    : QObject(parent), controller_(controller), events_(std::move(events))
{
    settle_.setSingleShot(true);
    settle_.setInterval(timing.settle);
    period_.setSingleShot(true);
    period_.setInterval(timing.period);
    connect(&settle_, &QTimer::timeout, this, &MomentaryWatch::read);
    connect(&period_, &QTimer::timeout, this, &MomentaryWatch::read);
    connect(&controller_, &AmpoController::stateChanged, this, &MomentaryWatch::follow);
    connect(&controller_, &AmpoController::momentaryChanged, this, &MomentaryWatch::follow);
    if (events_) {
        connect(events_.get(), &PowerEvents::changed, this, [this] {
            if (controller_.phase() == AmpoPhase::ready) {
                // Restarting pushes the read back: with the default 500 ms, events at 0, 300 and
                // 600 ms give one read at 1100 ms.
                settle_.start();
            }
        });
    }
    // The controller may be ready already, with no signal to come that would start the period.
    follow();
}

MomentaryWatch::~MomentaryWatch() = default;

void MomentaryWatch::follow()
{
    // A minute after the last read, whatever brought it.
    if (controller_.phase() == AmpoPhase::ready) {
        period_.start();
    } else {
        period_.stop();
        settle_.stop();
    }
}

void MomentaryWatch::read()
{
    QCoro::connect(controller_.refreshMomentary(), this, [this] {
        // A failed read publishes nothing; the next one is still due.
        if (controller_.phase() == AmpoPhase::ready && !period_.isActive()) {
            period_.start();
        }
    });
}

} // namespace ampora
