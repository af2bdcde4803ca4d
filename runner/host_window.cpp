#include "host_window.h"

#include "app/bootstrap/show_gate.h"
#include "app/bootstrap/vantrel_bootstrap.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>

namespace quillmoss {

HostWindow::HostWindow(QQmlEngine* qmlEngine) : QQuickView(qmlEngine, nullptr)
{
    setTitle(QStringLiteral("quillmoss"));
    setGeometry(10, 10, 1280, 720);
    connect(engine(), &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit);
    // The application's set-up may show the window in any state; the first frame settles it to normal, and
    // only the first: a window minimised or hidden later stays so. Queued: frames may end on the render
    // thread.
    connect(
        this, &QQuickWindow::frameSwapped, this, [this] { showNormal(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

bool HostWindow::start(const vantrel::AppSpec& app, const QUrl& home)
{
    vantrel::VantrelBootstrap::run(*this, app, home);
    QQuickItem* const root = rootObject();
    const bool homeLoaded = root != nullptr && root->property("homeItem").value<QQuickItem*>() != nullptr;
    if (status() != QQuickView::Ready || !homeLoaded) {
        std::fputs("Failed to create view controller.\n", stderr);
        std::fflush(stderr);
        return false;
    }
    // Queued behind the application's own show task, which so goes first when it runs at all.
    QTimer::singleShot(0, this, [this] { showWhenReady(); });
    return true;
}

void HostWindow::showWhenReady()
{
    vantrel::whenSettled(rootObject(), vantrel::kFirstContentWait, [window = QPointer<HostWindow>(this)] {
        if (window != nullptr && !window->isVisible()) {
            window->show();
        }
    });
}

} // namespace quillmoss
