/*
 * Checks the Qt side of window and display control against live Qt objects: what the controls
 * report or change is compared with what QScreen, QQuickWindow and QWindow say themselves. One
 * test runs the application's whole window set-up and then turns the event loop once, because the
 * show is queued rather than immediate. The others call single operations on a plain QWindow,
 * including one destroyed while its control still exists. They need a running QGuiApplication with
 * at least one screen.
 */
#include "app/bootstrap/window_setup.h"
#include "framework_app.h"
#include "platform/desktop/qt_display_control.h"
#include "platform/desktop/qt_window_control.h"
#include "test_support.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

using vantrel::QtDisplayControl;
using vantrel::QtWindowControl;

namespace {

TEST(QtDisplayControl, ReportsQtsScreensInLogicalPixels)
{
    QtDisplayControl displays;
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);

    const vantrel::DisplayInfo primary = displays.primaryDisplay();
    EXPECT_EQ(primary.id, screen->name());
    EXPECT_EQ(primary.size, QSizeF(screen->geometry().size()));
    EXPECT_EQ(primary.visiblePosition, QPointF(screen->availableGeometry().topLeft()));
    EXPECT_EQ(primary.visibleSize, QSizeF(screen->availableGeometry().size()));
    EXPECT_EQ(primary.scaleFactor, screen->devicePixelRatio());

    // The count is asserted before all[0] is read, so an empty list ends the test instead of being
    // indexed.
    const auto all = displays.allDisplays();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
    EXPECT_EQ(all[0].id, QGuiApplication::screens()[0]->name());
}

// The whole set-up on a real Qt Quick window, as the program runs it.
TEST(QtWindowControl, SetsUpAQuickWindowThatWasMaximisedAndMinimisedAsATool)
{
    QQuickWindow window;
    // Type, frame hint and states all start out different from what is expected below, so set-up
    // has to change them for the test to pass.
    window.setFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.setWindowStates(Qt::WindowMaximized | Qt::WindowMinimized);
    window.setColor(Qt::white);
    const int alphaBits = window.requestedFormat().alphaBufferSize();
    QtWindowControl control(window);
    QtDisplayControl displays;

    vantrel::setUpWindow(control, displays, testing_support::frameworkApp());

    EXPECT_EQ(window.title(), testing_support::frameworkApp().name);
    EXPECT_EQ(window.size(), QSize(1100, 760));
    EXPECT_EQ(window.minimumSize(), QSize(680, 480));
    EXPECT_EQ(window.windowStates(), Qt::WindowNoState);
    EXPECT_EQ(window.flags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_FALSE(window.flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.color(), QColor(0, 0, 0, 0));
    // The content covers the window: no translucent surface is asked of the window system for it.
    EXPECT_EQ(window.requestedFormat().alphaBufferSize(), alphaBits);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The cursor is read again here, after set-up, so the expected place holds only while the
    // pointer rests. toPoint() rounds it, as a window's position is in whole pixels.
    const QPointF centred = vantrel::centredPosition(displays.primaryDisplay(), displays.allDisplays(),
                                                     displays.cursorScreenPoint(), QSizeF(1100, 760));
    EXPECT_EQ(window.position(), centred.toPoint()) << area.width() << 'x' << area.height();
    EXPECT_FALSE(window.isVisible()); // shown by the queued show task

    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
}

TEST(QtWindowControl, LeavesFullScreenAndKeepsAPlainWindowsLookAlone)
{
    // A plain QWindow has no colour property, unlike QQuickWindow, so setting a background must
    // pass without throwing.
    QWindow window;
    window.setWindowStates(Qt::WindowFullScreen);
    QtWindowControl control(window);
    EXPECT_TRUE(control.isFullScreen());
    control.setFullScreen(false);
    EXPECT_FALSE(control.isFullScreen());
    EXPECT_NO_THROW(control.setBackgroundColor(0x00000000));

    control.setSkipTaskbar(true);
    EXPECT_EQ(window.flags() & Qt::WindowType_Mask, Qt::Tool);
    control.setSkipTaskbar(false);
    EXPECT_EQ(window.flags() & Qt::WindowType_Mask, Qt::Window);

    // Each call gives one half and leaves the other as it was. The position rounds to the nearest
    // pixel: 20.4 becomes 20 and 30.6 becomes 31.
    control.setBounds(QPointF(20.4, 30.6), std::nullopt);
    control.setBounds(std::nullopt, QSizeF(300, 200));
    EXPECT_EQ(control.bounds(), QRectF(20, 31, 300, 200));

    EXPECT_THROW(control.setTitleBarStyle(QStringLiteral("hidden"), true), std::invalid_argument);
}

TEST(QtWindowControl, AWindowThatIsGoneFailsEveryOperation)
{
    auto window = std::make_unique<QWindow>();
    QtWindowControl control(*window);
    // The control outlives the window it was given by reference, and must report that as a
    // runtime_error.
    window.reset();
    EXPECT_THROW(control.ensureInitialized(), std::runtime_error);
    EXPECT_THROW((void)control.bounds(), std::runtime_error);
    EXPECT_THROW(control.show(false), std::runtime_error);
}

} // namespace
