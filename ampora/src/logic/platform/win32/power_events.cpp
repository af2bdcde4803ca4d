#include "logic/platform/power_events.h"

#include "logic/report/win32/power_status.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <windows.h>

namespace ampora {
namespace {

// Windows tells every top-level window of a change in the power status; ours are Qt's, so the broadcast is
// taken from the application's native messages.
class BroadcastPowerEvents final : public PowerEvents, public QAbstractNativeEventFilter {
public:
    BroadcastPowerEvents()
    {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
    }

    ~BroadcastPowerEvents() override
    {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }

    BroadcastPowerEvents(const BroadcastPowerEvents&) = delete;
    BroadcastPowerEvents& operator=(const BroadcastPowerEvents&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType == "windows_generic_MSG") {
            const auto* msg = static_cast<const MSG*>(message);
            if (isPowerStatusChange(msg->message, msg->wParam)) {
                Q_EMIT changed();
            }
        }
        return false; // others may want it too
    }
};

} // namespace

std::unique_ptr<PowerEvents> makePlatformPowerEvents()
{
    return std::make_unique<BroadcastPowerEvents>();
}

} // namespace ampora
