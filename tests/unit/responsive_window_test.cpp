// The real window over a report source that takes ten seconds: it must stay alive the whole time.
#include "app/app_providers.h"
#include "app/bootstrap/show_gate.h"
#include "app/provider_container.h"
#include "di/ampora_providers.h"
#include "host_window.h"
#include "logic/report/powercfg_report_service.h"
#include "logic/sysfs/sysfs_batteries.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "real_window.h"
#include "scoped_env.h"
#include "services/settings/memory_settings_service.h"
#include "test_support.h"
#include "ui/ui_scope.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtQml/QQmlExtensionPlugin>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>

// Statically linked QML modules must be imported by name, or the engine would not find their
// types. The macros belong at global scope, outside the namespaces.
Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Ampora_UiPlugin)

using namespace ampora;

namespace {

// Shared by both slow sources and by the loop that watches the window, so the wait and the
// watching change together.
constexpr int kSlowSeconds = 10;

[[nodiscard]] QQuickItem* item(QQuickView& view, const char* name)
{
    // Searches the whole tree by objectName and gives null when there is no such item, so callers
    // check the result or wait for it.
    return view.rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name));
}

// Runs the event loop for `ms`, as a user waiting in front of the window would.
void live(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Runs for at least `ms` and may go slightly over. The short sleep keeps the loop from taking
    // a whole processor away from the window under test.
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

void click(QQuickView& view, QQuickItem* target)
{
    // A failed ASSERT here returns from this helper only; the test that called it goes on.
    ASSERT_NE(target, nullptr);
    // The centre is mapped from the item's own coordinates to the window's: a 40 by 40 item at
    // (100, 10) is clicked at (120, 30).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
}

// One second of the window's life: whether it painted and whether the progress arc moved.
void expectAliveForASecond(QQuickView& view, QQuickItem* progress)
{
    // The spy is created before the wait, so it counts the frames of this second and none from
    // earlier.
    QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
    // Frames alone could repeat the same picture, so the arc's angle is compared as well.
    const qreal sweepBefore = progress->property("sweep").toReal();
    live(1000);
    EXPECT_GT(frames.count(), 0) << "no frame in a whole second";
    EXPECT_NE(progress->property("sweep").toReal(), sweepBefore) << "the progress arc stood still";
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. `make` is a function because the service needs the work folder, which does not
// exist until the test runs.
struct SlowSource {
    const char* name;
    std::function<std::shared_ptr<BatteryReportService>(const QString& work)> make;
};

class ResponsiveWindow : public ::testing::TestWithParam<SlowSource> {};

TEST_P(ResponsiveWindow, PaintsTurnsAndTakesMenusWhileTheReportTakesTenSeconds)
{
    // Declared first and so removed last, after the container whose service works in this folder.
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    vantrel::ProviderContainer container({
        {vantrel::appSpecProvider, std::make_shared<vantrel::AppSpec>(amporaAppSpec())},
        {vantrel::settingsServiceProvider,
         std::shared_ptr<vantrel::SettingsService>(std::make_shared<vantrel::MemorySettingsService>())},
        {batteryReportServiceProvider, GetParam().make(work.path())},
    });
    // This hands out the address of a local object. The view lives in an inner block, so it is
    // gone before the pointer is cleared and the container destroyed.
    vantrel::setUiContainer(&container);
    QElapsedTimer clock;
    clock.start();
    {
        QQuickView view;
        ASSERT_TRUE(testing_support::showRealWindow(view));

        QQuickItem* progress = item(view, "loadingIndicator");
        ASSERT_NE(progress, nullptr);
        // Two untouched seconds first show that the window moves by itself, without input events
        // to wake it.
        for (int second = 0; second < 2; ++second) {
            expectAliveForASecond(view, progress);
        }

        // The language menu opens and switches the language under the spinner.
        QQuickItem* loadingText = item(view, "loadingText");
        ASSERT_NE(loadingText, nullptr);
        // Kept for comparison: the check below asks that the text changes, not which language it
        // changes to.
        const QString englishText = loadingText->property("text").toString();
        click(view, item(view, "languageButton"));
        QObject* menu = nullptr;
        // The menu may not exist right after the click, so it is looked up again on each try until
        // it reports that it is open. Keys sent earlier could miss it.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            menu = view.rootObject()->findChild<QObject*>(QStringLiteral("languageMenu"));
            return menu != nullptr && menu->property("opened").toBool();
        }));
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return loadingText->property("text").toString() != englishText; }))
            << "the language did not change while loading";
        // Waits for the menu object to leave the tree, not merely to be hidden. The theme button
        // is clicked next, and an open menu could take that click.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return view.rootObject()->findChild<QObject*>(QStringLiteral("languageMenu")) == nullptr;
        })) << "the language menu stayed";

        // The theme button cycles from the system's mode through light to dark.
        QObject* theme = view.engine()->singletonInstance<QObject*>(qmlTypeId("Vantrel.Ui", 1, 0, "Theme"));
        QObject* shell = view.engine()->singletonInstance<QObject*>(qmlTypeId("Vantrel.Ui", 1, 0, "Shell"));
        ASSERT_NE(theme, nullptr);
        ASSERT_NE(shell, nullptr);
        QObject* themeMode = shell->property("themeMode").value<QObject*>();
        ASSERT_NE(themeMode, nullptr);
        // The order matters: the first click leads to light and the second to dark, and the two
        // later checks rely on ending in dark.
        for (const char* next : {"light", "dark"}) {
            click(view, item(view, "themeButton"));
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return themeMode->property("mode").toString() == QLatin1String(next);
            })) << "the theme did not become "
                << next << " while loading; it is " << themeMode->property("mode").toString().toStdString();
        }
        // The mode is what was chosen; this property is what the theme made of it, so both have to
        // agree.
        EXPECT_TRUE(theme->property("dark").toBool());

        // Stops starting new seconds at 8 on the clock. A pass begun at 7.9 ends near 8.9, still
        // before the ten-second report can arrive and take the progress arc away.
        while (clock.elapsed() < (kSlowSeconds - 2) * 1000) {
            expectAliveForASecond(view, progress);
        }
        // Then the batteries arrive, in the language and theme chosen meanwhile.
        EXPECT_TRUE(QTest::qWaitFor([&] { return item(view, "resultList") != nullptr; }, 10'000));
        EXPECT_TRUE(theme->property("dark").toBool());
    }
    vantrel::setUiContainer(nullptr);
}

// What start-up is for: a quick first load is already in the window's first frame, with no progress view
// drawn before it.
TEST(FirstFrame, AQuickFirstLoadIsInTheFirstFrame)
{
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // Both variables are set before the window is created and restored after it is destroyed,
    // since locals are destroyed in reverse order.
    const testing_support::ScopedEnv root("AMPORA_SYSFS_ROOT", QByteArray(SAMPLES_DIR "/two-batteries"));
    const testing_support::ScopedEnv data("VANTREL_DATA_DIR", QFile::encodeName(work.path()));
    quillmoss::HostWindow window;
    // -1 means no frame yet. It is atomic because with a threaded render loop the signal comes
    // from the render thread while the test reads the value on its own.
    std::atomic<int> firstSyncPhase = -1;
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [&firstSyncPhase] {
            // The GUI thread waits while a frame synchronises: the controller holds still.
            int none = -1;
            // Stores the phase only while the value is still -1, so later frames cannot replace
            // the first one's. A failed exchange overwrites `none`, which is why it is set afresh
            // on each call.
            firstSyncPhase.compare_exchange_strong(
                none, static_cast<int>(vantrel::uiContainer().read(ampoProvider).phase()));
        },
        Qt::DirectConnection);
    // Started after the connection above is made, so the first frame cannot slip by unseen.
    ASSERT_TRUE(window.start(amporaAppSpec(), QUrl(QStringLiteral("qrc:/Ampora/Ui/AmporaHome.qml"))));
    // The load and the show's limit both start with the event loop, from here.
    QElapsedTimer clock;
    clock.start();
    // Takes the time of the first change to a phase other than loading; later state changes leave
    // it alone.
    qint64 loadEnded = -1;
    QObject::connect(&vantrel::uiContainer().read(ampoProvider), &AmpoController::stateChanged, &window,
                     [&clock, &loadEnded] {
                         if (loadEnded < 0 &&
                             vantrel::uiContainer().read(ampoProvider).phase() != AmpoPhase::loading) {
                             loadEnded = clock.elapsed();
                         }
                     });
    // Waiting runs the event loop, so the load and the first frame happen in here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstSyncPhase != -1; }, 5000)) << "no frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return loadEnded >= 0; }, 5000)) << "the load never ended";
    if (loadEnded >= vantrel::kFirstContentWait.count()) {
        // Past the limit the window rightly shows its progress view first.
        GTEST_SKIP() << "this machine took " << loadEnded << " ms to load the samples";
    }
    EXPECT_EQ(firstSyncPhase, static_cast<int>(AmpoPhase::ready));
}

// Ctrl+Q closes the window from anywhere: over the about box and over its licences too, which take the
// window's own shortcuts away.
TEST(Quit, CtrlQClosesTheWindowOverTheAboutBoxAndTheLicences)
{
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const testing_support::ScopedEnv root("AMPORA_SYSFS_ROOT", QByteArray(SAMPLES_DIR "/two-batteries"));
    const testing_support::ScopedEnv data("VANTREL_DATA_DIR", QFile::encodeName(work.path()));
    // The key closes the window, so each case needs a fresh one.
    for (const bool licences : {false, true}) {
        SCOPED_TRACE(licences ? "licences" : "about box");
        quillmoss::HostWindow window;
        ASSERT_TRUE(
            window.start(ampora::amporaAppSpec(), QUrl(QStringLiteral("qrc:/Ampora/Ui/AmporaHome.qml"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 5000));
        QObject* shortcut = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (shortcut = window.rootObject()->findChild<QObject*>(QStringLiteral("quitShortcut"))) !=
                   nullptr;
        }));
        // The shortcut's parent is the object that has openAbout. The call returns false if no
        // such method exists, so a renamed one fails here and not in a later wait.
        ASSERT_TRUE(QMetaObject::invokeMethod(shortcut->parent(), "openAbout"));
        QObject* popup = nullptr;
        const QString wanted = licences ? QStringLiteral("licensesPage") : QStringLiteral("aboutBox");
        if (licences) {
            QObject* box = nullptr;
            // The licences page is looked up inside the about box, so the box has to be open
            // before the page can be found and opened.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                box = window.rootObject()->findChild<QObject*>(QStringLiteral("aboutBox"));
                return box != nullptr && box->property("opened").toBool();
            }));
            QObject* const page = box->findChild<QObject*>(QStringLiteral("licensesPage"));
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(QMetaObject::invokeMethod(page, "open"));
        }
        // The key must not go out before the popup is open: the main window would still have its
        // shortcuts, and the test would pass without proving anything.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            popup = window.rootObject()->findChild<QObject*>(wanted);
            return popup != nullptr && popup->property("opened").toBool();
        }));
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000)) << "Ctrl+Q did nothing";
    }
}

// The lambda at the end names the tests by source, as in SlowSources/ResponsiveWindow with the
// suffix ReportTool, instead of by a bare index.
INSTANTIATE_TEST_SUITE_P(
    SlowSources, ResponsiveWindow,
    ::testing::Values(
        SlowSource{"ReportTool",
                   [](const QString& work) -> std::shared_ptr<BatteryReportService> {
                       // A stand-in for powercfg that works for ten seconds, then writes its report.
                       const QString tool = work + QStringLiteral("/powercfg");
                       // The loop leaves the last argument in `last`, which the script takes as
                       // the output path. With the values filled in it sleeps 10 seconds and then
                       // copies the sample report there.
                       testing_support::writeFile(
                           tool, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do last=\"$a\"; done\nsleep %1\n"
                                                "cp '%2' \"$last\"\n")
                                     .arg(kSlowSeconds)
                                     .arg(testing_support::dataPath("report_two_batteries.xml"))
                                     .toUtf8());
                       // A newly written file is not executable, and the service could not start
                       // it without this permission.
                       QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                       // `true` is the command that does nothing and succeeds, so no file manager
                       // opens during the test.
                       return std::make_shared<PowercfgReportService>(PowercfgReportService::Options{
                           .powercfg = tool, .explorer = QStringLiteral("true"), .tempFolder = work});
                   }},
        SlowSource{"SlowDriver",
                   [](const QString&) -> std::shared_ptr<BatteryReportService> {
                       // A battery driver that takes ten seconds to answer each time.
                       SysfsReportService::Options slow;
                       // Replaces only the reading step, and still reads the sample folder after
                       // the delay. If the service called it on the GUI thread, the sleep would
                       // stop the event loop and the checks for frames would fail.
                       slow.readBatteries = [](const QString& root) {
                           QThread::sleep(kSlowSeconds);
                           return readSysfsBatteries(root);
                       };
                       return std::make_shared<SysfsReportService>(
                           QStringLiteral(SAMPLES_DIR "/two-batteries"), slow);
                   }}),
    [](const ::testing::TestParamInfo<SlowSource>& source) { return std::string(source.param.name); });

} // namespace
