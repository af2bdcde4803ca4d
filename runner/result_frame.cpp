#include "result_frame.h"

#include "app/app_providers.h"
#include "di/ampora_providers.h"
#include "ui/ui_scope.h"

#include <QQuickView>
#include <atomic>
#include <memory>

namespace quillmoss {
namespace {

struct Pending {
    std::function<void(SwapTime)> shown;
    // Set on the GUI thread, read on the render thread while the GUI thread waits for the sync.
    std::atomic<bool> loaded = false;
    std::atomic<bool> synced = false;
    // Whether a frame synchronised after the load has been swapped; set on the thread that swaps.
    std::atomic<bool> stamped = false;
    QMetaObject::Connection state;
    QMetaObject::Connection histories;
    QMetaObject::Connection sync;
    QMetaObject::Connection swap;
};

} // namespace

void whenResultShown(QQuickView& view, std::function<void(SwapTime)> shown, ResultPart part)
{
    ampora::AmpoController& controller = vantrel::uiContainer().read(ampora::ampoProvider);
    auto pending = std::make_shared<Pending>();
    pending->shown = std::move(shown);

    const auto markLoaded = [&view, &controller, pending, part] {
        const ampora::AmpoState& state = controller.state();
        const bool complete = part == ResultPart::batteries || state.phase != ampora::AmpoPhase::ready ||
                              state.histories.has_value();
        if (state.phase != ampora::AmpoPhase::loading && complete && !pending->loaded) {
            pending->loaded = true;
            QObject::disconnect(pending->state);
            QObject::disconnect(pending->histories);
            view.update();
        }
    };
    pending->state = QObject::connect(&controller, &ampora::AmpoController::stateChanged, &view, markLoaded);
    pending->histories =
        QObject::connect(&controller, &ampora::AmpoController::historiesChanged, &view, markLoaded);
    // A frame already in flight on a render thread was synchronised before the change: it does not count.
    pending->sync = QObject::connect(
        &view, &QQuickWindow::afterSynchronizing, &view,
        [pending] {
            if (pending->loaded) {
                pending->synced = true;
            }
        },
        Qt::DirectConnection);
    // Stamped on the thread that swapped the frame; the callback runs on the GUI thread.
    pending->swap = QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&view, pending] {
            if (!pending->synced || pending->stamped.exchange(true)) {
                return;
            }
            const SwapTime at = std::chrono::system_clock::now();
            QMetaObject::invokeMethod(
                &view,
                [pending, at] {
                    QObject::disconnect(pending->sync);
                    QObject::disconnect(pending->swap);
                    std::exchange(pending->shown, nullptr)(at);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    markLoaded();
}

} // namespace quillmoss
