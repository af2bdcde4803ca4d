#pragma once

#include <QObject>
#include <memory>

namespace ampora {

// Says when the machine's power may have changed: a charger plugged in or out, a battery starting or
// ending a charge, a resume from sleep. Says nothing of what changed; the reader looks.
class PowerEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

// The kernel's power_supply events on Linux, the power broadcast on Windows; one that cannot listen stays
// silent, and the window still reads its figures once a minute.
[[nodiscard]] std::unique_ptr<PowerEvents> makePlatformPowerEvents();

} // namespace ampora
