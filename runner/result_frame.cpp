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
    std::function<void()> shown;
    // Set on the GUI thread, read on the render thread while the GUI thread waits for the sync.
    std::atomic<bool> loaded = false;
    std::atomic<bool> synced = false;
    QMetaObject::Connection state;
    QMetaObject::Connection sync;
    QMetaObject::Connection swap;
};

} // namespace

void whenResultShown(QQuickView& view, std::function<void()> shown)
{
    ampora::AmpoController& controller = vantrel::uiContainer().read(ampora::ampoProvider);
    auto pending = std::make_shared<Pending>();
    pending->shown = std::move(shown);

    const auto markLoaded = [&view, &controller, pending] {
        if (controller.phase() != ampora::AmpoPhase::loading && !pending->loaded) {
            pending->loaded = true;
            QObject::disconnect(pending->state);
            view.update();
        }
    };
    pending->state = QObject::connect(&controller, &ampora::AmpoController::stateChanged, &view, markLoaded);
    // A frame already in flight on a render thread was synchronised before the change: it does not count.
    pending->sync = QObject::connect(
        &view, &QQuickWindow::afterSynchronizing, &view,
        [pending] {
            if (pending->loaded) {
                pending->synced = true;
            }
        },
        Qt::DirectConnection);
    pending->swap = QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [pending] {
            if (!pending->synced || !pending->shown) {
                return;
            }
            QObject::disconnect(pending->sync);
            QObject::disconnect(pending->swap);
            std::exchange(pending->shown, nullptr)();
        },
        Qt::QueuedConnection);
    markLoaded();
}

} // namespace quillmoss
