// The real window, a folder of saved reports dropped on it: its list shows them, and the way back leads
// to this PC as it was.
#include "app/app_providers.h"
#include "app/provider_container.h"
#include "di/ampora_providers.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "real_window.h"
#include "services/settings/memory_settings_service.h"
#include "test_support.h"
#include "ui/fleet/fleet_model.h"
#include "ui/ui_scope.h"

#include <QMimeData>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>

// Drives the real QML window through one round trip: it waits for this PC's result, drops a folder
// on the window with synthesized drag events, checks the list that appears, then presses Escape
// and checks that the cards return. The window and the test share one provider container, so the
// test follows progress in the controller and the fleet model and looks up QML items by object
// name to see what is shown. The steps build on each other, so their order matters.
Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Ampora_UiPlugin)

using namespace ampora;

TEST(FleetWindow, AFolderDroppedOnTheWindowIsReadIntoItsListAndBackLeadsToThisPc)
{
    vantrel::ProviderContainer container({
        {vantrel::appSpecProvider, std::make_shared<vantrel::AppSpec>(amporaAppSpec())},
        {vantrel::settingsServiceProvider,
         std::shared_ptr<vantrel::SettingsService>(std::make_shared<vantrel::MemorySettingsService>())},
        {batteryReportServiceProvider,
         std::shared_ptr<BatteryReportService>(
             std::make_shared<SysfsReportService>(QStringLiteral(SAMPLES_DIR "/two-batteries")))},
        {historyRecorderProvider, std::make_shared<HistoryRecorder>(QString())},
    });
    // Set before the view is made, so that the QML finds this container as it loads.
    vantrel::setUiContainer(&container);
    {
        // The block destroys the view while the container it reads from is still alive.
        QQuickView view;
        ASSERT_TRUE(testing_support::showRealWindow(view));
        AmpoController& controller = container.read(ampoProvider);
        // The ready phase is the state that the last check compares with after the way back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller.phase() == AmpoPhase::ready; }, 10'000));

        // What a file manager hands over when a folder is dragged in and let go.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(testing_support::dataPath("fleet_view"))});
        const QPoint centre(550, 380);
        // The events go in the order of a real drag: enter, move, drop. sendEvent returns after
        // delivery, so the hint can be checked between move and drop without waiting.
        QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &enter);
        QDragMoveEvent move(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
        auto* hint = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("dropHint"));
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isVisible()) << "nothing says the window takes the drop";
        QDropEvent drop(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &drop);
        EXPECT_TRUE(drop.isAccepted());

        FleetModel& fleet = container.read(fleetModelProvider);
        // Not reading is also true before a reading starts, so the count is asked for too: three
        // readable reports and two unreadable ones make 5, the repeated copy adding no row.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fleet.reading() && fleet.count() == 5; }, 10'000));
        QQuickItem* list = nullptr;
        // Looked up anew at each poll, since the item may not exist yet; a null result just keeps
        // the wait going.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            list = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("fleetList"));
            return list != nullptr && list->isVisible() && list->property("rows").toInt() == 5;
        }));
        EXPECT_FALSE(hint->isVisible());

        // Back to this PC in one step, its cards as they were, with no new reading.
        QTest::keyClick(&view, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fleet.active(); }));
        QQuickItem* cards = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            cards = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("resultList"));
            return cards != nullptr && cards->isVisible();
        }));
        EXPECT_EQ(controller.phase(), AmpoPhase::ready);
    }
    vantrel::setUiContainer(nullptr);
}
