/*
 * Checks how a window is prepared at start and shown later, using fakes that write their calls
 * into one shared list. setUpWindow works through the fake window and displays in a fixed order,
 * and the tests compare the whole list, so an added, dropped or moved call fails them. Showing is
 * a separate task that runs from the event loop or through a gate, which is why tests look at the
 * list before and after processEvents. The wait for a home's settled property and the centring
 * arithmetic are tested on their own.
 */
#include "app/bootstrap/show_gate.h"
#include "app/bootstrap/window_setup.h"
#include "framework_app.h"
#include "message_capture.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <stdexcept>

using vantrel::DisplayInfo;

namespace {

using Ops = std::vector<QString>;

// QString::number keeps six significant digits and drops trailing zeros, so 1921.0 reads 1921;
// longer values would be rounded in the list.
[[nodiscard]] QString num(double v)
{
    return QString::number(v);
}

[[nodiscard]] QString sizeText(QSizeF s)
{
    return num(s.width()) + u'x' + num(s.height());
}

// Every call on the window and the displays, in order, as "op(args)"; fails the call numbered `failAt`.
struct Recorder {
    Ops ops;
    // Counts from zero; unset, no call fails.
    std::optional<std::size_t> failAt;

    // Stores the call before it throws, so the failing call is the last in the list: with failAt 0
    // the first call is pushed, the size is 1, and 1 - 1 matches.
    void record(const QString& op)
    {
        ops.push_back(op);
        if (failAt && ops.size() - 1 == *failAt) {
            throw std::runtime_error("the plug-in answered with an error");
        }
    }
};

// Keeps enough state to answer later questions as a real window would: after restore(),
// isMinimized() gives false. Each method records first, so a call that fails in the recorder
// leaves the state as it was.
class FakeWindow final : public vantrel::WindowControl {
public:
    explicit FakeWindow(Recorder& r) : r_(r) {}

    // Differs from the expected end in both position and size, so the final check on rect needs
    // both to have been set.
    QRectF rect{10, 10, 1280, 720};
    bool fullScreen = false;
    bool maximized = false;
    bool minimized = false;
    bool failShow = false;

    void ensureInitialized() override { r_.record(QStringLiteral("ensureInitialized()")); }
    void waitUntilReadyToShow() override { r_.record(QStringLiteral("waitUntilReadyToShow()")); }
    void setTitleBarStyle(const QString& style, bool buttons) override
    {
        r_.record(QStringLiteral("setTitleBarStyle(") + style + QStringLiteral(", ") +
                  (buttons ? QStringLiteral("true") : QStringLiteral("false")) + u')');
    }
    bool isFullScreen() override
    {
        r_.record(QStringLiteral("isFullScreen()"));
        return fullScreen;
    }
    void setFullScreen(bool on) override
    {
        r_.record(on ? QStringLiteral("setFullScreen(true)") : QStringLiteral("setFullScreen(false)"));
        fullScreen = on;
    }
    bool isMaximized() override
    {
        r_.record(QStringLiteral("isMaximized()"));
        return maximized;
    }
    void unmaximize() override
    {
        r_.record(QStringLiteral("unmaximize()"));
        maximized = false;
    }
    bool isMinimized() override
    {
        r_.record(QStringLiteral("isMinimized()"));
        return minimized;
    }
    void restore() override
    {
        r_.record(QStringLiteral("restore()"));
        minimized = false;
    }
    QRectF bounds() override
    {
        r_.record(QStringLiteral("bounds()"));
        return rect;
    }
    // Moves and resizes independently: an absent part is written as - and leaves that part of rect
    // alone, so a mere resize to 1100 by 760 reads setBounds(-, 1100x760).
    void setBounds(std::optional<QPointF> position, std::optional<QSizeF> size) override
    {
        r_.record(QStringLiteral("setBounds(") +
                  (position ? num(position->x()) + u',' + num(position->y()) : QStringLiteral("-")) +
                  QStringLiteral(", ") + (size ? sizeText(*size) : QStringLiteral("-")) + u')');
        if (position) {
            rect.moveTopLeft(*position);
        }
        if (size) {
            rect.setSize(*size);
        }
    }
    void setMinimumSize(QSizeF size) override
    {
        r_.record(QStringLiteral("setMinimumSize(") + sizeText(size) + u')');
    }
    void setBackgroundColor(std::uint32_t argb) override
    {
        r_.record(QStringLiteral("setBackgroundColor(0x%1)").arg(argb, 8, 16, QChar(u'0')));
    }
    void setSkipTaskbar(bool skip) override
    {
        r_.record(skip ? QStringLiteral("setSkipTaskbar(true)") : QStringLiteral("setSkipTaskbar(false)"));
    }
    void setTitle(const QString& title) override { r_.record(QStringLiteral("setTitle(") + title + u')'); }
    void show(bool inactive) override
    {
        r_.record(inactive ? QStringLiteral("show(true)") : QStringLiteral("show(false)"));
        if (failShow) {
            throw std::runtime_error("cannot show");
        }
    }
    void focus() override { r_.record(QStringLiteral("focus()")); }

private:
    Recorder& r_;
};

[[nodiscard]] DisplayInfo display(const char* id, QPointF origin, QSizeF size, std::optional<QSizeF> visible)
{
    return DisplayInfo{.id = QString::fromUtf8(id),
                       .name = std::nullopt,
                       .size = size,
                       .visiblePosition = origin,
                       .visibleSize = visible,
                       .scaleFactor = 1.0};
}

// A 1920 x 1080 primary with a 40-pixel taskbar at the bottom, and a 2560 x 1440 monitor to its right.
const DisplayInfo kPrimary = display("primary", {0, 0}, {1920, 1080}, QSizeF(1920, 1040));
// Covers x from 1920 up to 4480; its work area is 40 pixels shorter than the screen.
const DisplayInfo kSecondary = display("secondary", {1920, 0}, {2560, 1440}, QSizeF(2560, 1400));

class FakeDisplays final : public vantrel::DisplayControl {
public:
    explicit FakeDisplays(Recorder& r) : r_(r) {}

    std::vector<DisplayInfo> displays{kPrimary, kSecondary};
    QPointF cursor{100, 100};

    DisplayInfo primaryDisplay() override
    {
        r_.record(QStringLiteral("primaryDisplay()"));
        // Answers with kPrimary whatever the displays list holds, so a test can empty the list and
        // still have a primary.
        return kPrimary;
    }
    std::vector<DisplayInfo> allDisplays() override
    {
        r_.record(QStringLiteral("allDisplays()"));
        return displays;
    }
    QPointF cursorScreenPoint() override
    {
        r_.record(QStringLiteral("cursorScreenPoint()"));
        return cursor;
    }

private:
    Recorder& r_;
};

struct Start {
    const char* story;
    bool fullScreen, maximized, minimized;
    Ops ops; // the set-up's calls, without the show task
};

[[nodiscard]] Ops concat(std::initializer_list<Ops> parts)
{
    Ops all;
    for (const Ops& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

[[nodiscard]] Ops texts(std::initializer_list<const char*> ops)
{
    Ops out;
    for (const char* op : ops) {
        out.push_back(QString::fromUtf8(op));
    }
    return out;
}

// The answer to the last call here decides whether kLeaveFullScreen follows. These lists are built
// at run time in the order of definition, so they must stay above kStarts, which joins them.
const Ops kHead = texts(
    {"ensureInitialized()", "waitUntilReadyToShow()", "setTitleBarStyle(normal, true)", "isFullScreen()"});
// Rig gives a full-screen window a rect of 1920 by 1080; the nudge adds 1 to each side and then
// sets the old size again.
const Ops kLeaveFullScreen =
    texts({"setFullScreen(false)", "bounds()", "setBounds(-, 1921x1081)", "setBounds(-, 1920x1080)"});
// The mouse at (100, 100) is on the primary: (1920 / 2 - 1100 / 2, 1040 / 2 - 760 / 2).
const Ops kTail = texts({"setBounds(-, 1100x760)", "primaryDisplay()", "allDisplays()", "cursorScreenPoint()",
                         "bounds()", "setBounds(410,140, -)", "setMinimumSize(680x480)",
                         "setBackgroundColor(0x00000000)", "setSkipTaskbar(false)", "setTitle(Sparrow)"});
// For a window that is not minimised when the task runs; otherwise restore() comes between the
// question and the showing.
const Ops kShow = texts({"isMinimized()", "show(false)", "focus()"});

const Start kStarts[] = {
    {"a normal window", false, false, false,
     concat({kHead, texts({"isMaximized()", "isMinimized()"}), kTail})},
    {"a full-screen window leaves full screen and nudges its size", true, false, false,
     concat({kHead, kLeaveFullScreen, texts({"isMaximized()", "isMinimized()"}), kTail})},
    {"a maximised window is unmaximised", false, true, false,
     concat({kHead, texts({"isMaximized()", "unmaximize()", "isMinimized()"}), kTail})},
    {"a minimised window is restored", false, false, true,
     concat({kHead, texts({"isMaximized()", "isMinimized()", "restore()"}), kTail})},
};

// A window and displays sharing one recorder, as the set-up meets them at start.
struct Rig {
    explicit Rig(const Start& start, std::optional<std::size_t> failAt = std::nullopt)
    {
        recorder.failAt = failAt;
        window.fullScreen = start.fullScreen;
        window.maximized = start.maximized;
        window.minimized = start.minimized;
        if (start.fullScreen) {
            window.rect = QRectF(0, 0, 1920, 1080);
        }
    }

    void setUp() { vantrel::setUpWindow(window, displays, testing_support::frameworkApp()); }

    // Must stay first: members are initialised in this order, and both fakes keep a reference to
    // it.
    Recorder recorder;
    FakeWindow window{recorder};
    FakeDisplays displays{recorder};
};

TEST(WindowSetUp, BringsTheWindowToItsNormalStateThenSizesCentresAndTitlesItThenShowsItLater)
{
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.story);
        Rig rig(start);
        rig.setUp();
        EXPECT_EQ(rig.recorder.ops, start.ops);
        // The show task is queued, not run inside the set-up.
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.recorder.ops, concat({start.ops, kShow}));
        EXPECT_EQ(rig.window.rect, QRectF(410, 140, 1100, 760));
    }
}

TEST(WindowSetUp, AFailureAtAnyStepEndsTheSetUpSilentlyAndNothingIsShown)
{
    for (const Start& start : kStarts) {
        // Fails every expected call in turn, so each step of each start gets a run of its own.
        for (std::size_t step = 0; step < start.ops.size(); ++step) {
            SCOPED_TRACE(std::string(start.story) + ", failing at " + start.ops[step].toStdString());
            testing_support::MessageCapture messages;
            Rig rig(start, step);
            EXPECT_NO_THROW(rig.setUp());
            // Would run a show task queued despite the failure, whose calls would then lengthen
            // the list.
            QCoreApplication::processEvents();
            // One more than step, as the failing call is recorded too: at step 0 the list holds
            // just ensureInitialized().
            EXPECT_EQ(rig.recorder.ops, Ops(start.ops.begin(), start.ops.begin() + step + 1));
            EXPECT_EQ(messages.messages(), QStringList());
        }
    }
}

TEST(WindowSetUp, DisplaysThatCannotBeCentredOnEndTheSetUp)
{
    // An empty list ends the set-up before the mouse is asked for, although centredPosition alone
    // would fall back to the primary. A display without a position gets as far as bounds() and
    // ends before the window is moved.
    const Ops untilDisplays =
        concat({kHead, texts({"isMaximized()", "isMinimized()", "setBounds(-, 1100x760)", "primaryDisplay()",
                              "allDisplays()"})});
    const struct {
        const char* story;
        std::vector<DisplayInfo> displays;
        Ops ops;
    } cases[] = {
        {"no display listed", {}, untilDisplays},
        {"a listed display without a visible position",
         {kPrimary, DisplayInfo{.id = QStringLiteral("odd"),
                                .name = std::nullopt,
                                .size = {800, 600},
                                .visiblePosition = std::nullopt,
                                .visibleSize = std::nullopt,
                                .scaleFactor = std::nullopt}},
         concat({untilDisplays, texts({"cursorScreenPoint()", "bounds()"})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        Rig rig(kStarts[0]);
        rig.displays.displays = c.displays;
        EXPECT_NO_THROW(rig.setUp());
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.recorder.ops, c.ops);
    }
}

TEST(WindowSetUp, TheShowTaskRestoresAWindowMinimisedMeanwhileAndOnlyLogsItsFailure)
{
    Rig minimisedLater(kStarts[0]);
    minimisedLater.setUp();
    // Changed between the set-up and the event loop's turn, so restore() appears only if the task
    // asks for the state when it runs.
    minimisedLater.window.minimized = true;
    QCoreApplication::processEvents();
    EXPECT_EQ(minimisedLater.recorder.ops,
              concat({kStarts[0].ops, texts({"isMinimized()", "restore()", "show(false)", "focus()"})}));

    testing_support::MessageCapture messages;
    Rig failing(kStarts[0]);
    failing.window.failShow = true;
    EXPECT_NO_THROW(failing.setUp());
    // The exception must stay inside the task instead of leaving the event loop; focus() is
    // missing from the list below because show threw first.
    EXPECT_NO_THROW(QCoreApplication::processEvents());
    EXPECT_EQ(failing.recorder.ops, concat({kStarts[0].ops, texts({"isMinimized()", "show(false)"})}));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].contains(QStringLiteral("cannot show")));
}

TEST(WindowSetUp, AGateDecidesWhenTheShowTaskRuns)
{
    Rig rig(kStarts[0]);
    std::function<void()> held;
    // The gate receives the task and decides when to call it; this one just keeps it, so
    // processEvents finds nothing to show.
    vantrel::setUpWindow(rig.window, rig.displays, testing_support::frameworkApp(),
                         [&held](std::function<void()> task) { held = std::move(task); });
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.recorder.ops, kStarts[0].ops);
    ASSERT_TRUE(held);
    held();
    EXPECT_EQ(rig.recorder.ops, concat({kStarts[0].ops, kShow}));
}

// A home's first content, as the show gate reads it.
class Home final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
public:
    [[nodiscard]] bool settled() const { return settled_; }
    // Signals on every call, even when the value stays the same, so settle(false) on a new home
    // tests a change signal that brings no settled content.
    void settle(bool settled)
    {
        settled_ = settled;
        Q_EMIT settledChanged();
    }
Q_SIGNALS:
    void settledChanged();

private:
    bool settled_ = false;
};

TEST(ShowGate, WaitsForTheFirstContentButNeverLongerThanItsLimit)
{
    // Far longer than the test should run, so a call counted before the last loop does not come
    // from the limit.
    constexpr std::chrono::milliseconds kLong{60'000};
    int calls = 0;
    const auto count = [&calls] { ++calls; };

    // Settling calls on a later turn, once, whatever follows.
    Home home;
    vantrel::whenSettled(&home, kLong, count);
    QCoreApplication::processEvents();
    home.settle(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    home.settle(true);
    EXPECT_EQ(calls, 0) << "called inside the change, before the new content was drawn";
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    home.settle(false);
    home.settle(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);

    // Settled already, no such property, no home: the next turn.
    Home settled;
    settled.settle(true);
    QObject plain;
    // The casts give the list one element type, which Home*, QObject* and nullptr would not share.
    for (QObject* root : {static_cast<QObject*>(&settled), &plain, static_cast<QObject*>(nullptr)}) {
        calls = 0;
        vantrel::whenSettled(root, kLong, count);
        // Even with nothing to wait for, the task must not run inside whenSettled itself.
        EXPECT_EQ(calls, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
    }

    // A home that never settles, or is gone: the limit.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "home destroyed" : "home never settles");
        calls = 0;
        // On the heap, so it can be destroyed while the wait is on; the limit must then still run
        // out without it.
        auto slow = std::make_unique<Home>();
        QElapsedTimer clock;
        clock.start();
        vantrel::whenSettled(slow.get(), std::chrono::milliseconds(50), count);
        if (destroyed) {
            slow.reset();
        }
        ASSERT_TRUE(QTest::qWaitFor([&calls] { return calls > 0; }, 5000));
        // Qt's default coarse timers may fire up to 5 % early, 2.5 ms here, so the floor lies a
        // little under 50.
        EXPECT_GE(clock.elapsed(), 45);
        QTest::qWait(20);
        EXPECT_EQ(calls, 1);
    }
}

TEST(CentredPosition, CentresOnTheWorkAreaOfTheMonitorUnderTheMouseElseOnThePrimary)
{
    const QSizeF window(1100, 760);
    const QPointF onPrimary(410, 140);
    // (1920 + 2560 / 2 - 550, 1400 / 2 - 380)
    const QPointF onSecondary(2650, 320);
    // Its visible area starts 40 pixels down, so the mouse at y 20 misses it, and at y 60 the
    // window's y is 40 + 1400 / 2 - 380 = 360.
    const DisplayInfo topPanel = display("top panel", {1920, 40}, {2560, 1440}, QSizeF(2560, 1400));
    // Centred by the full height: 1440 / 2 - 380 = 340.
    const DisplayInfo noVisibleSize = display("no visible size", {1920, 0}, {2560, 1440}, std::nullopt);
    DisplayInfo primaryWithoutPosition = kPrimary;
    // Accepted only for the fallback, which then starts at 0, 0; a listed display like this makes
    // centredPosition throw.
    primaryWithoutPosition.visiblePosition = std::nullopt;
    // Gives -300 + 1920 / 2 - 550 = 110 and 25 + 1040 / 2 - 380 = 165.
    const DisplayInfo shiftedPrimary = display("primary", {-300, 25}, {1920, 1080}, QSizeF(1920, 1040));

    // A monitor holds its left and top edges but not its right and bottom ones, so x 1920 belongs
    // to the secondary and 4480, which is 1920 + 2560, to neither. The hit test uses the full size
    // and the centring the visible one: y 1420 is within 1440 though past 1400. A window of 2000
    // by 1100 gets 960 - 1000 = -40 and 520 - 550 = -30, with no clamping.
    const struct {
        const char* story;
        DisplayInfo primary;
        std::vector<DisplayInfo> displays;
        QPointF cursor;
        QSizeF window;
        QPointF expected;
    } cases[] = {
        {"mouse on the primary", kPrimary, {kPrimary, kSecondary}, {100, 100}, window, onPrimary},
        {"mouse on a secondary monitor", kPrimary, {kPrimary, kSecondary}, {2500, 500}, window, onSecondary},
        {"the first listed monitor holding the mouse wins",
         kPrimary,
         {kSecondary, kSecondary, kPrimary},
         {2500, 500},
         window,
         onSecondary},
        {"left edge is inside", kPrimary, {kPrimary, kSecondary}, {1920, 500}, window, onSecondary},
        {"top edge is inside", kPrimary, {kSecondary, kPrimary}, {2000, 0}, window, onSecondary},
        {"right edge is outside: the next monitor",
         kPrimary,
         {kPrimary, kSecondary},
         {1920, 100},
         window,
         onSecondary},
        {"right edge of the last monitor is outside: the primary",
         kPrimary,
         {kSecondary},
         {4480, 100},
         window,
         onPrimary},
        {"bottom edge is outside: the primary", kPrimary, {kSecondary}, {2500, 1440}, window, onPrimary},
        {"mouse outside every monitor: the primary",
         kPrimary,
         {kPrimary, kSecondary},
         {-50, -50},
         window,
         onPrimary},
        {"the test uses the full size, not the visible size",
         kPrimary,
         {kSecondary},
         {2500, 1420},
         window,
         onSecondary},
        {"the test starts at the visible position", kPrimary, {topPanel}, {2500, 20}, window, onPrimary},
        {"the work area starts at the visible position",
         kPrimary,
         {topPanel},
         {2500, 60},
         window,
         {2650, 360}},
        {"visible size absent: the full size", kPrimary, {noVisibleSize}, {2500, 500}, window, {2650, 340}},
        {"a primary without a visible position, reached as the fallback, starts at 0, 0",
         primaryWithoutPosition,
         {kSecondary},
         {-50, -50},
         window,
         onPrimary},
        {"a primary away from the origin", shiftedPrimary, {}, {0, 0}, window, {110, 165}},
        {"real-number results are not rounded",
         kPrimary,
         {kPrimary},
         {0, 0},
         {1100.5, 760.25},
         {409.75, 139.875}},
        {"a window larger than the work area goes off its top-left",
         kPrimary,
         {kPrimary},
         {0, 0},
         {2000, 1100},
         {-40, -30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        const QPointF p = vantrel::centredPosition(c.primary, c.displays, c.cursor, c.window);
        // Compared one by one because QPointF's == allows a small difference, while these must be
        // exact; the halves, quarters and eighths used here have exact doubles.
        EXPECT_EQ(p.x(), c.expected.x());
        EXPECT_EQ(p.y(), c.expected.y());
    }
}

TEST(CentredPosition, AListedMonitorWithoutAVisiblePositionFails)
{
    DisplayInfo odd = kSecondary;
    odd.visiblePosition = std::nullopt;
    // The mouse is on kPrimary, so the order with kPrimary first shows that a monitor listed after
    // the match is checked too.
    for (const auto& displays : {std::vector{kPrimary, odd}, std::vector{odd, kPrimary}}) {
        EXPECT_THROW((void)vantrel::centredPosition(kPrimary, displays, {100, 100}, {1100, 760}),
                     std::invalid_argument);
    }
}

} // namespace

#include "window_setup_test.moc"
