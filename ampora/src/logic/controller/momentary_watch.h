#pragma once

#include "logic/platform/power_events.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

namespace ampora {

class AmpoController;

// Keeps the controller's charge levels and states current while it shows batteries: a read shortly after
// the system says the power changed (a burst of events makes one read), and one a minute after the last
// read otherwise. Nothing runs while the controller loads or has failed.
class MomentaryWatch final : public QObject {
public:
    struct Timing {
        // Events come in bursts (charger, battery, USB port); the read waits for the burst to end.
        std::chrono::milliseconds settle = std::chrono::milliseconds(500);
        std::chrono::milliseconds period = std::chrono::minutes(1);
    };

    // `events` may be null: then only the minute's read keeps the figures current.
    MomentaryWatch(AmpoController& controller, std::unique_ptr<PowerEvents> events, Timing timing,
                   QObject* parent = nullptr);
    MomentaryWatch(AmpoController& controller, std::unique_ptr<PowerEvents> events)
        : MomentaryWatch(controller, std::move(events), Timing{})
    {}
    ~MomentaryWatch() override;

private:
    void follow();
    void read();

    AmpoController& controller_;
    std::unique_ptr<PowerEvents> events_;
    QTimer settle_;
    QTimer period_;
};

} // namespace ampora
