/*
 * Exercises the runner from its window down to its process: when the window appears, where its
 * focus goes, how the theme follows fonts and the desktop, what icons and weights are drawn, and
 * how the command line is read. Window tests share a fixture that points VANTREL_DATA_DIR at a
 * temporary folder, mount small QML homes from the test data and wait on the event loop for frames
 * or states. Theme tests build their own container with settings in memory and a fake desktop. The
 * last test starts a separate probe program and judges it by exit code and standard error.
 */
#include "app/app_providers.h"
#include "app/theme_mode/theme_mode_controller.h"
#include "di/ampora_providers.h"
#include "host_window.h"
#include "platform/desktop/system_appearance.h"
#include "quillmoss_run.h"
#include "runner_options.h"
#include "services/settings/memory_settings_service.h"
#include "ui/icon_provider.h"
#include "ui/theme/drawn_weights.h"
#include "ui/theme/theme_model.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>

// A statically linked QML plugin has to be named like this to be registered; otherwise QML that
// imports its module would not find it. The macro must stand outside any namespace.
Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)

using namespace Qt::StringLiterals;

namespace {

using quillmoss::HostWindow;

// DATA_DIR is a string literal set by the build, so it joins "/runner/" at compile time. A name
// with no file still gives a URL, which the missing home case relies on.
[[nodiscard]] QUrl runnerData(const char* file)
{
    return QUrl::fromLocalFile(QStringLiteral(DATA_DIR "/runner/") + QString::fromUtf8(file));
}

// Climbs the visual parents from the item. An item counts as inside itself, and a null item, such
// as a window without focus, gives false.
[[nodiscard]] bool inside(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (; item != nullptr; item = item->parentItem()) {
        if (item == ancestor) {
            return true;
        }
    }
    return false;
}

// Each test gets its own data folder, so no settings file is shared or left behind.
class Runner : public ::testing::Test {
protected:
    // The variable must be set before a test creates its window or starts the probe, which copies
    // this process's environment. A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(data_.isValid());
        qputenv("VANTREL_DATA_DIR", QFile::encodeName(data_.path()));
    }
    // The folder is deleted with the fixture, so the variable must not go on pointing to it for
    // later tests in this process.
    void TearDown() override { qunsetenv("VANTREL_DATA_DIR"); }

    // Waits for the next frame of `window`; false when none comes within `ms`.
    [[nodiscard]] static bool nextFrame(QQuickWindow& window, int ms = 2000)
    {
        // The spy is connected before the update is requested so that no frame is missed. The
        // count covers a frame that arrived before wait() began listening, for which wait() alone
        // would time out.
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.update();
        return frames.wait(ms) || frames.count() > 0;
    }

    QTemporaryDir data_;
};

TEST_F(Runner, TheFirstFrameShowsTheWindowOnceInItsNormalState)
{
    // The states a window can be asked to start in. Whichever is requested, the first frame must
    // leave the window visible and normal.
    const struct {
        const char* story;
        Qt::WindowStates requested;
    } cases[] = {
        {"no request", Qt::WindowNoState},
        {"asked to start minimised", Qt::WindowMinimized},
        {"asked to start maximised", Qt::WindowMaximized},
        {"asked to start full screen", Qt::WindowFullScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        HostWindow window;
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.title(), QStringLiteral("quillmoss"));
        EXPECT_EQ(window.geometry(), QRect(10, 10, 1280, 720));

        // Connected before start(), so the very first frame is counted.
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        ASSERT_TRUE(window.start(ampora::amporaAppSpec(), runnerData("plain_home.qml")));
        EXPECT_FALSE(window.isVisible()) << "shown before the event loop ran";
        // After the application's set-up, which leaves a window in the normal state, and before any frame.
        window.setWindowStates(c.requested);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() > 0; }, 5000)) << "no first frame";
        // Gives work queued around the first frame a moment to finish before the state is read.
        QTest::qWait(20);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowStates(), Qt::WindowNoState) << "left in state " << int(window.windowStates());

        // Later frames leave the window as the user or the application put it.
        window.showMaximized();
        ASSERT_TRUE(nextFrame(window));
        QTest::qWait(50);
        EXPECT_EQ(window.windowStates(), Qt::WindowMaximized);
        window.hide();
        window.update();
        // Nothing signals that a window stayed hidden, so the test waits a fixed time in which a
        // wrong show would have happened.
        QTest::qWait(100);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(Runner, TheWindowShowsItselfOnceItsContentIsReadyEvenWithoutTheApplicationsShow)
{
    // Mounted by hand, without the application's set-up and its show task.
    HostWindow window;
    window.setSource(runnerData("slow_home.qml"));
    // A local file loads synchronously, so the view is Ready at once. Ready means only that the
    // QML was created; the home's own "settled" property says when the content may be seen.
    ASSERT_EQ(window.status(), QQuickView::Ready);
    QObject* const home = window.rootObject();
    window.showWhenReady();
    QTest::qWait(30);
    EXPECT_FALSE(window.isVisible()) << "shown before its content was ready";
    // Setting the property by hand is the only thing that changes here, so it must be what brings
    // the window up.
    home->setProperty("settled", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 2000));

    // Content that never settles waits no longer than the limit.
    HostWindow stuck;
    stuck.setSource(runnerData("slow_home.qml"));
    stuck.showWhenReady();
    // "settled" is never set on this home, so only the time limit can show the window, and it must
    // do so within these 2 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stuck.isVisible(); }, 2000));
}

TEST_F(Runner, TheContentFillsTheWindowAndTakesTheFocusOnEveryActivation)
{
    HostWindow window;
    ASSERT_TRUE(window.start(ampora::amporaAppSpec(), runnerData("plain_home.qml")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 5000));
    QQuickItem* const root = window.rootObject();
    ASSERT_NE(root, nullptr);

    // Differs from the 1280 x 720 the window starts with, so the root can match only by following
    // the resize.
    window.resize(900, 640);
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->width() == 900 && root->height() == 640; }, 2000))
        << root->width() << " x " << root->height();

    // A second window is needed to take the activation away, so that the first can regain it in
    // the next round.
    QQuickWindow other;
    other.setGeometry(0, 0, 100, 100);
    // Round 0 checks the first activation, round 1 the return after the focus was moved off the
    // content and the other window was active.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(inside(window.activeFocusItem(), root))
            << "focus is on "
            << qPrintable(window.activeFocusItem() ? window.activeFocusItem()->objectName()
                                                   : QStringLiteral("nothing"));
        // The focus leaves the content, then the window loses and regains activation.
        window.contentItem()->forceActiveFocus();
        other.show();
        other.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }
}

// A fake desktop that never prefers dark.
class LightDesktop final : public vantrel::SystemAppearance {
public:
    // answered() is not overridden, so the base class's own reply stands; LateDesktop below
    // controls it.
    [[nodiscard]] bool prefersDark() const override { return false; }
};

TEST(RunnerTheme, AChangeOfTheSystemFontsReloadsTheTypeScale)
{
    // Settings held in memory replace the real service, since this test does not use the fixture
    // with its own data folder.
    vantrel::ProviderContainer container(std::vector<vantrel::ProviderContainer::Override>{
        {vantrel::settingsServiceProvider,
         std::shared_ptr<vantrel::SettingsService>(std::make_shared<vantrel::MemorySettingsService>())},
    });
    vantrel::ThemeModeController mode(container);
    LightDesktop desktop;
    vantrel::ThemeModel theme(mode, desktop);
    const QFont before = QGuiApplication::font();
    QSignalSpy changes(&theme, &vantrel::ThemeModel::fontsChanged);

    // Flipping italic guarantees a real change whatever the system font is. The type scale must
    // take over the style but keep its own 14 pixels.
    QFont italic = before;
    italic.setItalic(!before.italic());
    QGuiApplication::setFont(italic);
    // At least one signal, not exactly one, as a single font change may be announced more than
    // once.
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(theme.bodyMedium().italic(), italic.italic());
    EXPECT_EQ(theme.bodyMedium().pixelSize(), 14) << "the scale's own size stays";

    changes.clear();
    // The font belongs to the whole application, so it has to be put back for later tests; the way
    // back is checked as a change too.
    QGuiApplication::setFont(before);
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(theme.bodyMedium().italic(), before.italic());
}

// A desktop that answers when the test says so.
class LateDesktop final : public vantrel::SystemAppearance {
public:
    [[nodiscard]] bool prefersDark() const override { return dark_; }
    [[nodiscard]] bool answered() const override { return answered_; }
    // The values are stored before their signals go out, so a slot that reads back sees the new
    // ones. prefersDarkChanged comes while answered() is still false: the colour change reaches
    // the theme before it learns that the desktop has answered, the order in which a blend could
    // wrongly start.
    void answer(bool dark)
    {
        dark_ = dark;
        Q_EMIT prefersDarkChanged();
        answered_ = true;
        Q_EMIT answeredChanged();
    }

private:
    bool dark_ = false;
    bool answered_ = false;
};

TEST(RunnerTheme, TheSystemThemeIsSettledByTheDesktopsFirstAnswerWhichIsNotBlended)
{
    vantrel::ProviderContainer container(std::vector<vantrel::ProviderContainer::Override>{
        {vantrel::settingsServiceProvider,
         std::shared_ptr<vantrel::SettingsService>(std::make_shared<vantrel::MemorySettingsService>())},
    });
    vantrel::ThemeModeController mode(container);
    // Only in system mode does the theme depend on the desktop, so the rest of the test rests on
    // this default.
    ASSERT_EQ(mode.mode(), vantrel::ThemeMode::system);
    LateDesktop desktop;
    vantrel::ThemeModel theme(mode, desktop);
    const QColor light = theme.primary();
    EXPECT_FALSE(theme.settled());

    QSignalSpy settled(&theme, &vantrel::ThemeModel::settledChanged);
    desktop.answer(true);
    EXPECT_TRUE(theme.settled());
    EXPECT_GE(settled.count(), 1);
    EXPECT_TRUE(theme.dark());
    // Read straight after the answer, with no turn of the event loop. Had a blend begun, this
    // would be a colour on the way and would differ from the one read 300 ms later.
    const QColor dark = theme.primary();
    EXPECT_NE(dark, light);
    QTest::qWait(300);
    EXPECT_EQ(theme.primary(), dark) << "the first answer was blended in";

    // A fixed mode needs no answer.
    LateDesktop silent;
    (void)mode.set(vantrel::ThemeMode::light);
    // Built after the mode was set to light, so it must be settled from the start although its
    // desktop never answers.
    vantrel::ThemeModel fixed(mode, silent);
    EXPECT_TRUE(fixed.settled());
}

TEST(RunnerIcon, TheWindowCarriesTheAppIconAtEverySizeUpTo256)
{
    const QIcon icon = quillmoss::appIcon();
    ASSERT_FALSE(icon.isNull());
    // QIcon does not enlarge a pixmap beyond the sizes it has, so the exact size check fails if
    // the icon has no image as large as 256.
    for (const int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // Transparent corners (the rounded square) and an opaque middle.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

// The weight a text asks for in place of 600 or 800 must draw exactly what that weight draws.
TEST(ThemeWeights, TheDrawnWeightDrawsTheSameAsTheWeightItStandsFor)
{
    const QString family = vantrel::ThemeModel::family();
    // Draws the same line of text in black on white with only the weight varying, so two images
    // are equal exactly when the weights give the same pixels.
    const auto drawn = [&family](int weight) {
        QFont font(family);
        font.setPixelSize(36);
        font.setWeight(QFont::Weight(weight));
        QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, u"82 % 24 000 mWh"_s);
        return image;
    };
    for (const int weight : {600, 800}) {
        SCOPED_TRACE(weight);
        // Any replacement weight will do, as long as its pixels match those of the weight it
        // replaces.
        const int instead = vantrel::DrawnWeights::drawnWeight(family, weight);
        EXPECT_TRUE(drawn(instead) == drawn(weight)) << "asked for " << instead;
    }
    EXPECT_EQ(vantrel::DrawnWeights::drawnWeight(family, 400), 400) << "only the in-between weights move";
}

TEST(RunnerIcons, OurIconsDrawAtTheSizeAskedAndNoOtherNameReadsAnything)
{
    vantrel::IconProvider icons;
    QSize size;
    // A plain size, an invalid one and one too large: 48 x 48 is kept, QSize() falls back to 24 x
    // 24, and 5000 x 5000 is cut to 1024 x 1024. The size passed back must agree with the image.
    for (const QSize asked : {QSize(48, 48), QSize(), QSize(5000, 5000)}) {
        SCOPED_TRACE(asked.width());
        const QImage image = icons.requestImage(u"refresh"_s, &size, asked);
        const QSize expected = !asked.isValid() ? QSize(24, 24) : asked.boundedTo(QSize(1024, 1024));
        ASSERT_EQ(image.size(), expected);
        EXPECT_EQ(size, expected);
        int opaque = 0;
        // Looks at every fourth pixel each way, so 48 x 48 gives 144 samples; one nearly opaque
        // sample is enough to show that something was drawn.
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                opaque += qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, 0) << "nothing was drawn";
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    // Every size the views give an icon, at the display scales people use, has a rendering of its own: a
    // scaled one would be blurred.
    for (const int logical : {13, 16, 18, 20, 24, 40}) {
        for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            // Rounded to the nearest pixel, halves up: 13 at 1.25 is 16.25 and needs 16.png, 18 at
            // 1.25 is 22.5 and needs 23.png. A new logical size or scale needs its files added, or
            // the assertion below fails.
            const int pixels = qRound(logical * scale);
            SCOPED_TRACE(pixels);
            const QImage rendered(u":/icons/refresh/%1.png"_s.arg(pixels));
            ASSERT_FALSE(rendered.isNull()) << logical << " at " << scale;
            EXPECT_TRUE(icons.requestImage(u"refresh"_s, &size, QSize(pixels, pixels)) ==
                        rendered.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
    // Besides an empty and an unknown name, these are near misses of "refresh": a path, an
    // extension, a subfolder, another case and a full resource path. The last is 65 letters long.
    // None may give an image.
    for (const QString& name : {u""_s, u"no_such_icon"_s, u"../icons/refresh"_s, u"refresh.svg"_s,
                                u"refresh/24"_s, u"Refresh"_s, u":/icons/refresh"_s, QString(65, u'a')}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(icons.requestImage(name, &size, QSize(24, 24)).isNull());
    }
}

TEST(RunnerOptions, OurOwnOptionsAreReadOtherWordsAreReportsAndOtherOptionsAreIgnored)
{
    // Each row holds the arguments after the program name and what must come of them.
    // "--screenshot-sizes=9" shows that a longer name starting like ours is ignored, and
    // "--weird.png" that the word after --screenshot is its value even with leading dashes.
    const struct {
        const char* story;
        QStringList arguments;
        QStringList reports;
        std::optional<QString> screenshot;
        std::optional<QString> screenshotSize;
        bool help;
        bool error;
    } cases[] = {
        {"nothing", {}, {}, std::nullopt, std::nullopt, false, false},
        {"unknown options and words",
         {u"--frobnicate"_s, u"-x"_s, u"word"_s, u"--screenshot-sizes=9"_s},
         {u"word"_s},
         std::nullopt,
         std::nullopt,
         false,
         false},
        {"ours among others",
         {u"--no-such"_s, u"--screenshot"_s, u"a.png"_s, u"-z"_s},
         {},
         u"a.png"_s,
         std::nullopt,
         false,
         false},
        {"ours with =",
         {u"--screenshot=b.png"_s, u"--screenshot-size=680x480"_s},
         {},
         u"b.png"_s,
         u"680x480"_s,
         false,
         false},
        {"a value that looks like an option",
         {u"--screenshot"_s, u"--weird.png"_s},
         {},
         u"--weird.png"_s,
         std::nullopt,
         false,
         false},
        {"after --, nothing is ours: all are reports",
         {u"/fleet"_s, u"--"_s, u"--screenshot"_s, u"c.png"_s},
         {u"/fleet"_s, u"--screenshot"_s, u"c.png"_s},
         std::nullopt,
         std::nullopt,
         false,
         false},
        {"help", {u"--unknown"_s, u"-h"_s}, {}, std::nullopt, std::nullopt, true, false},
        {"help-all", {u"--help-all"_s}, {}, std::nullopt, std::nullopt, true, false},
        {"our option without its value", {u"--screenshot"_s}, {}, std::nullopt, std::nullopt, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // The first entry stands for the program name, as in argv, and must not turn up among the
        // reports.
        const quillmoss::RunnerOptions options =
            quillmoss::runnerOptions(QStringList{u"quillmoss"_s} + c.arguments);
        EXPECT_EQ(options.reports, c.reports);
        EXPECT_EQ(options.screenshot, c.screenshot);
        EXPECT_EQ(options.screenshotSize, c.screenshotSize);
        EXPECT_EQ(options.help, c.help);
        // Only the presence of an error is compared; part of its wording is checked in the process
        // test below.
        EXPECT_EQ(options.error.has_value(), c.error);
    }
}

// The runner as a process: its exit code and its standard error.
TEST_F(Runner, EndsWithZeroWhenClosedAndOneWhenItsContentCannotBeCreated)
{
    // Exit code 0 is a normal close, 1 a home that cannot be created and 2 a misused option. A
    // null stderrHas means that the creation failure must not be reported.
    const struct {
        const char* story;
        QUrl home;
        QStringList arguments;
        int exitCode;
        const char* stderrHas;
    } cases[] = {
        {"closed by the user", runnerData("closes_itself.qml"), {}, 0, nullptr},
        {"arguments it does not know",
         runnerData("closes_itself.qml"),
         {u"--frobnicate"_s, u"-v"_s, u"x y"_s, u"--"_s, u"--screenshot"_s},
         0,
         nullptr},
        {"the home does not compile",
         runnerData("broken_home.qml"),
         {},
         1,
         "Failed to create view controller.\n"},
        {"the home does not exist",
         runnerData("no_such_home.qml"),
         {},
         1,
         "Failed to create view controller.\n"},
        {"our option misused",
         runnerData("closes_itself.qml"),
         {u"--screenshot"_s},
         2,
         "quillmoss: Missing value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        QProcess probe;
        // Starts from this process's environment, so the probe inherits the fixture's data folder;
        // the offscreen platform lets it run without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(env);
        // The probe takes the home's URL first, and the arguments under test follow it.
        probe.start(QStringLiteral(QUILLMOSS_PROBE), QStringList{c.home.toString()} + c.arguments);
        ASSERT_TRUE(probe.waitForFinished(30000)) << "still running";
        const QByteArray err = probe.readAllStandardError();
        // Checked separately because the exit code means nothing after a crash.
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(probe.exitCode(), c.exitCode) << err.constData();
        if (c.stderrHas != nullptr) {
            EXPECT_TRUE(err.contains(c.stderrHas)) << err.constData();
        } else {
            EXPECT_FALSE(err.contains("Failed to create view controller.")) << err.constData();
        }
    }
}

} // namespace
