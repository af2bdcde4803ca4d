#include "screenshot.h"

#include "result_frame.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <cstdio>

namespace quillmoss {
namespace {

void fail(const QString& message)
{
    std::fprintf(stderr, "quillmoss: %s\n", qPrintable(message));
    QCoreApplication::exit(1);
}

void grab(QQuickView& view, const QString& file)
{
    auto* root = view.rootObject()
                     ? view.rootObject()->findChild<QQuickItem*>(QStringLiteral("screenshot-root"))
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
    whenResultShown(view, [&view, file] { grab(view, file); });
}

} // namespace quillmoss
