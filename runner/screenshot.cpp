#include "screenshot.h"

#include "logic/report/battery_report_service.h"
#include "logic/report/report_page_store.h"
#include "result_frame.h"
#include "ui/fleet/fleet_model.h"
#include "ui/ui_scope.h"

#include <QBuffer>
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
        // Encoded in memory, then written beside FILE, flushed and renamed into place: a full disk or a
        // device fails the run instead of leaving a cut-off picture, and a link at FILE is refused.
        QByteArray png;
        QBuffer buffer(&png);
        if (result->image().isNull() || !buffer.open(QIODevice::WriteOnly) ||
            !result->image().save(&buffer, "PNG")) {
            fail(QStringLiteral("cannot capture the window for ") + file);
            return;
        }
        try {
            ampora::writeFileAtomically(file, png);
        } catch (const ampora::PlatformError& e) {
            fail(QString::fromStdString(e.what()));
            return;
        }
        QCoreApplication::exit(0);
    });
}

} // namespace

void saveScreenshotWhenLoaded(QQuickView& view, const QString& file, bool fleet)
{
    // The whole card, its history included, as a user sees it a moment after the batteries; with reports
    // opened, their list once it is read.
    whenResultShown(
        view,
        [&view, file, fleet](SwapTime) {
            ampora::FleetModel& reports = vantrel::uiContainer().read(ampora::fleetModelProvider);
            if (!fleet || !reports.reading()) {
                grab(view, file);
                return;
            }
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = QObject::connect(
                &reports, &ampora::FleetModel::progressChanged, &view, [&view, file, &reports, connection] {
                    if (reports.reading()) {
                        return;
                    }
                    QObject::disconnect(*connection);
                    // The next frame shows the list whole.
                    QObject::connect(
                        &view, &QQuickWindow::frameSwapped, &view, [&view, file] { grab(view, file); },
                        Qt::SingleShotConnection);
                    view.update();
                });
        },
        ResultPart::withHistories);
}

} // namespace quillmoss
