#include "screenshot.h"

#include "app/app_providers.h"
#include "di/ampora_providers.h"
#include "ui/ui_scope.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace quillmoss {
namespace {

void fail(const QString& message)
{
    std::fprintf(stderr, "quillmoss: %s\n", qPrintable(message));
    QCoreApplication::exit(1);
}

void grab(QQuickView& view, const QString& file)
{
    auto* root = view.rootObject() ? view.rootObject()->findChild<QQuickItem*>(QStringLiteral("screenshot-root"))
                                   : nullptr;
    if (root == nullptr) {
        fail(QStringLiteral("the window has no screenshot layer"));
        return;
    }
    const QSharedPointer<QQuickItemGrabResult> result = root->grabToImage(view.size());
    if (!result) {
        fail(QStringLiteral("the window cannot be captured"));
        return;
    }
    QObject::connect(result.data(), &QQuickItemGrabResult::ready, result.data(), [result, file] {
        if (result->image().isNull() || !result->image().save(file, "PNG")) {
            fail(QStringLiteral("cannot write ") + file);
            return;
        }
        QCoreApplication::exit(0);
    });
}

} // namespace

void saveScreenshotWhenLoaded(QQuickView& view, const QString& file)
{
    ampora::AmpoController& controller = vantrel::uiContainer().read(ampora::ampoProvider);
    auto pending = std::make_shared<QMetaObject::Connection>();
    const auto grabAfterNextFrame = [&view, file, pending] {
        // The frame that shows the result is the one after the state change has been rendered.
        *pending = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&view, file, pending] {
            QObject::disconnect(*pending);
            QTimer::singleShot(0, &view, [&view, file] { grab(view, file); });
        });
        view.update();
    };
    QObject::connect(&controller, &ampora::AmpoController::stateChanged, &view, [&controller, grabAfterNextFrame] {
        if (controller.phase() != ampora::AmpoPhase::loading) {
            grabAfterNextFrame();
        }
    });
    if (controller.phase() != ampora::AmpoPhase::loading) {
        grabAfterNextFrame();
    }
}

} // namespace quillmoss
