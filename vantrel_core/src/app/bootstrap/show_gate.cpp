#include "app/bootstrap/show_gate.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace vantrel {
namespace {

// Waits for the first of the property's change to true and the limit; lives until then.
class SettledWait final : public QObject {
    Q_OBJECT
public:
    SettledWait(QObject* root, QMetaProperty settled, std::chrono::milliseconds limit,
                std::function<void()> then)
        : root_(root), settled_(settled), then_(std::move(then))
    {
        // Owned, so that it goes with the wait and never fires into an idle window.
        limit_.setSingleShot(true);
        connect(&limit_, &QTimer::timeout, this, &SettledWait::finish);
        limit_.start(limit);
    }

public Q_SLOTS:
    void check()
    {
        if (!root_.isNull() && settled_.read(root_.data()).toBool()) {
            finish();
        }
    }

    void finish()
    {
        if (!then_) {
            return;
        }
        limit_.stop();
        // Queued: the change may reach us before the bindings that draw the new content have run.
        QTimer::singleShot(0, [then = std::exchange(then_, nullptr)] { then(); });
        deleteLater();
    }

private:
    QPointer<QObject> root_;
    QMetaProperty settled_;
    std::function<void()> then_;
    QTimer limit_;
};

} // namespace

void whenSettled(QObject* root, std::chrono::milliseconds limit, std::function<void()> then)
{
    const int index = root != nullptr ? root->metaObject()->indexOfProperty("settled") : -1;
    const QMetaProperty settled = index >= 0 ? root->metaObject()->property(index) : QMetaProperty();
    if (!settled.isValid() || !settled.hasNotifySignal() || settled.read(root).toBool()) {
        QTimer::singleShot(0, std::move(then));
        return;
    }
    auto* wait = new SettledWait(root, settled, limit, std::move(then));
    const QMetaMethod check = wait->metaObject()->method(wait->metaObject()->indexOfSlot("check()"));
    QObject::connect(root, settled.notifySignal(), wait, check);
}

} // namespace vantrel

#include "show_gate.moc"
