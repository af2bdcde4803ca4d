/*
 * Checks how the desktop portal's colour scheme and contrast become the dark and high-contrast
 * preferences, and how the portal's file dialogs are asked and answered. The decoding of values is
 * tested directly; the rest runs over a private session bus, with a fake portal on one connection
 * and the class under test on another, so calls, replies and signals really travel. The tests
 * share that bus but open their own connections. Nothing arrives unless the event loop runs, so
 * they wait for a condition first and then drain the bus before checking that nothing more came.
 */
#include "platform/desktop/linux/portal_file_chooser.h"
#include "platform/desktop/linux/portal_system_appearance.h"
#include "private_bus.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <optional>

using testing_support::kPortalPath;
using testing_support::kPortalService;
using vantrel::PortalSystemAppearance;

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
const QString kContrast = QStringLiteral("contrast");

// Puts `v` inside `times` nested D-Bus variants; 0 gives it back as it is, and 2 gives a variant
// holding a variant holding `v`.
[[nodiscard]] QVariant wrapped(const QVariant& v, int times)
{
    QVariant out = v;
    for (int i = 0; i < times; ++i) {
        out = QVariant::fromValue(QDBusVariant(out));
    }
    return out;
}

// Both settings are a uint where 1 is the one preference we act on: dark, higher contrast.
TEST(PortalSettings, OnlyAUintOneCountsHoweverItIsWrapped)
{
    // The type counts as much as the number: a signed 1, 1.0, true and "1" would all convert to 1,
    // yet each is refused, so the decoder cannot simply convert. Four layers are unwrapped and a
    // fifth is not, although a uint 1 sits inside it.
    const struct {
        const char* story;
        QVariant value;
        bool dark;
        bool highContrast;
    } cases[] = {
        {"1: dark, higher contrast", QVariant(1u), true, true},
        {"2: light, and no contrast value", QVariant(2u), false, false},
        {"0: no preference", QVariant(0u), false, false},
        {"an unknown number", QVariant(7u), false, false},
        {"once wrapped, as ReadOne answers", wrapped(1u, 1), true, true},
        {"twice wrapped, as Read answers", wrapped(1u, 2), true, true},
        {"wrapped as deep as is allowed", wrapped(1u, 4), true, true},
        {"wrapped deeper than is sensible", wrapped(1u, 5), false, false},
        {"a signed 1", QVariant(1), false, false},
        {"a text", QVariant(QStringLiteral("1")), false, false},
        {"a truth value", QVariant(true), false, false},
        {"a double", QVariant(1.0), false, false},
        {"nothing", QVariant(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        EXPECT_EQ(vantrel::colorSchemePrefersDark(c.value), c.dark);
        EXPECT_EQ(vantrel::contrastPrefersHigh(c.value), c.highContrast);
    }
}

// Stands in for xdg-desktop-portal's settings: answers with `scheme` and, when it has one, `contrast`; an
// old portal has no ReadOne. It can hold back its answer about the contrast until told.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Dark by default, so a test that sets nothing can wait for `prefersDark` as proof that the
    // answer arrived.
    QVariant scheme = 1u;
    // Empty means that the portal does not know the key and answers NotFound, unlike a value of 0,
    // which is a proper answer of no preference.
    std::optional<QVariant> contrast;
    bool hasReadOne = true;
    bool holdContrast = false;
    // "method key" of every call, in the order they came.
    QStringList asked;

    // Sends the answer held back on `bus`, the portal's, as it would have been.
    void releaseContrast(QDBusConnection& bus)
    {
        // The held message remembers which method was called, so the late value gets the wrapping
        // that suits it. A contrast call must have been held before this runs, as the reply is
        // built from that message.
        const QDBusVariant value = found(held_.member(), kContrast);
        bus.send(contrast ? held_.createReply(QVariant::fromValue(value))
                          : held_.createErrorReply(kNotFound, QStringLiteral("unknown")));
    }

public Q_SLOTS:
    QDBusVariant ReadOne(const QString& group, const QString& key)
    {
        // Noted before any refusal, so `asked` also shows the attempts that failed.
        asked.append(QStringLiteral("ReadOne ") + key);
        if (!hasReadOne) {
            // Qt ignores the slot's return value once an error reply is sent; the empty variant
            // only satisfies the signature.
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne here"));
            return {};
        }
        return answer(QStringLiteral("ReadOne"), group, key);
    }
    QDBusVariant Read(const QString& group, const QString& key)
    {
        asked.append(QStringLiteral("Read ") + key);
        return answer(QStringLiteral("Read"), group, key);
    }

private:
    static inline const QString kNotFound = QStringLiteral("org.freedesktop.portal.Error.NotFound");

    // The value as `method` gives it: Read wraps it in one variant more.
    [[nodiscard]] QDBusVariant found(const QString& method, const QString& key) const
    {
        // Every key but the colour scheme yields the contrast here, so callers must have turned
        // away unknown keys first.
        const QVariant value = key == kKey ? scheme : contrast.value_or(QVariant());
        // For a scheme of 1, ReadOne returns a variant holding 1, and Read a variant holding a
        // variant holding 1.
        return method == QStringLiteral("Read") ? QDBusVariant(QVariant::fromValue(QDBusVariant(value)))
                                                : QDBusVariant(value);
    }

    QDBusVariant answer(const QString& method, const QString& group, const QString& key)
    {
        // Comes before the check for unknown keys, so a contrast without a value can be held too
        // and `releaseContrast` then sends the error. The delayed reply keeps Qt from sending the
        // empty variant returned here as the answer.
        if (group == kGroup && key == kContrast && holdContrast) {
            setDelayedReply(true);
            held_ = message();
            return {};
        }
        // A known group is not enough: the contrast key is refused as well while `contrast` is
        // empty.
        if (group != kGroup || (key != kKey && !(key == kContrast && contrast))) {
            sendErrorReply(kNotFound, QStringLiteral("unknown"));
            return {};
        }
        return found(method, key);
    }

    // Room for one held call; a second one would replace it and the first would stay unanswered.
    QDBusMessage held_;
};

// A private session bus of our own, with no services that it could start.
class PortalOnBus : public ::testing::Test {
protected:
    // One bus serves the whole suite, so the daemon is started once and not for each test.
    static void SetUpTestSuite() { bus_ = new testing_support::PrivateBus; }

    static void TearDownTestSuite()
    {
        delete bus_;
        bus_ = nullptr;
    }

    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a bus.
    void SetUp() override { ASSERT_TRUE(bus_->running()) << "dbus-daemon did not start"; }

    // The bus releases the names of a connection that closes, which lets the next test register
    // the portal's name again.
    void TearDown() override { bus_->closeAll(); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; the test goes
    // on with the dead connection and fails there.
    [[nodiscard]] static QDBusConnection connect()
    {
        QDBusConnection bus = bus_->connect();
        EXPECT_TRUE(bus.isConnected()) << bus.lastError().message().toStdString();
        return bus;
    }

    // Puts `portal` on the bus under the portal's name, on a connection of its own.
    QDBusConnection publish(FakePortal& portal)
    {
        QDBusConnection bus = connect();
        // The object goes up before the name, so whoever sees the name appear can call it at once.
        // Only a pointer to `portal` is handed over; the caller keeps it alive, and keeps the
        // returned connection to send signals from.
        EXPECT_TRUE(bus.registerObject(kPortalPath, &portal, QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(bus.registerService(kPortalService));
        return bus;
    }

    // Sends the signal alone: the fake's own `scheme` and `contrast` stay as they were, so a later
    // read would still give the old value. The value always gets one variant here, so wrapped(1u,
    // 2) leaves in three layers, within the four that are accepted.
    static void changeTo(QDBusConnection& portalBus, const QString& group, const QString& key,
                         const QVariant& value)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPortalPath, kInterface, QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        EXPECT_TRUE(portalBus.send(signal));
    }

    // Runs the event loop until `done` holds or a generous deadline passes.
    template <typename Done> static bool waitUntil(Done done)
    {
        // In milliseconds. The limit matters only on failure, since the loop ends as soon as
        // `done` holds; `done` is asked once more at the end so that a change in the last round
        // counts.
        QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return done();
    }

    // Lets every message already on its way arrive: a round trip through the bus to `peer` and back.
    static void drain(QDBusConnection& bus, QDBusConnection& peer)
    {
        (void)bus.call(QDBusMessage::createMethodCall(peer.baseService(), QStringLiteral("/"),
                                                      QStringLiteral("org.freedesktop.DBus.Peer"),
                                                      QStringLiteral("Ping")));
        // The reply to the ping comes after what `peer` sent earlier, but those messages may still
        // be queued as events for this thread. A few passes deliver them and whatever their
        // handlers post in turn.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    static inline testing_support::PrivateBus* bus_ = nullptr;
};

TEST_F(PortalOnBus, LightUntilThePortalAnswersThenItsAnswer)
{
    const QString readOneContrast = QStringLiteral("ReadOne contrast");
    const QString readOneScheme = QStringLiteral("ReadOne color-scheme");
    const QString readContrast = QStringLiteral("Read contrast");
    const QString readScheme = QStringLiteral("Read color-scheme");
    const struct {
        const char* story;
        bool hasReadOne;
        std::optional<QVariant> contrast;
        bool highContrast;
        // The contrast is asked before the scheme, and each ReadOne that fails is tried again as
        // Read. A missing contrast key thus makes three calls, and a portal without ReadOne four.
        QStringList asked;
    } cases[] = {
        {"a portal with ReadOne", true, 1u, true, {readOneContrast, readOneScheme}},
        {"an older portal with Read only",
         false,
         1u,
         true,
         {readOneContrast, readOneScheme, readContrast, readScheme}},
        {"a portal without the contrast key: no preference",
         true,
         std::nullopt,
         false,
         {readOneContrast, readOneScheme, readContrast}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        FakePortal portal;
        portal.hasReadOne = c.hasReadOne;
        portal.contrast = c.contrast;
        QDBusConnection portalBus = publish(portal);

        QDBusConnection appearanceBus = connect();
        PortalSystemAppearance appearance(appearanceBus);
        int darkChanges = 0;
        int contrastChanges = 0;
        QObject::connect(&appearance, &vantrel::SystemAppearance::prefersDarkChanged, [&] { ++darkChanges; });
        QObject::connect(&appearance, &vantrel::SystemAppearance::prefersHighContrastChanged,
                         [&] { ++contrastChanges; });
        // Asked, not yet answered: the constructor does not wait.
        EXPECT_FALSE(appearance.prefersDark());
        EXPECT_FALSE(appearance.prefersHighContrast());
        EXPECT_FALSE(appearance.answered());
        // Dark alone would not do: the scheme can be answered before the second try for the
        // contrast has reached the portal, and `asked` would then be one short.
        EXPECT_TRUE(
            waitUntil([&] { return appearance.prefersDark() && portal.asked.size() == c.asked.size(); }));
        // `asked` grows when a call reaches the portal; its reply still has to travel back before
        // the checks below mean anything.
        drain(appearanceBus, portalBus);
        EXPECT_TRUE(appearance.answered());
        EXPECT_EQ(appearance.prefersHighContrast(), c.highContrast);
        // The preference starts as light, so one signal is the whole change; a second would mean
        // that the same answer was announced twice.
        EXPECT_EQ(darkChanges, 1);
        // No contrast key leaves the starting value as it was, so nothing is signalled.
        EXPECT_EQ(contrastChanges, c.highContrast ? 1 : 0);
        EXPECT_EQ(portal.asked, c.asked);
        // The connections are closed only in TearDown, so the name must be given up here for the
        // next case to register it on a new connection.
        portalBus.unregisterService(kPortalService);
    }
}

// The window shows once the colour scheme is known; a contrast that comes after it still counts.
TEST_F(PortalOnBus, TheColourSchemeAloneAnswersAndALateContrastIsTaken)
{
    FakePortal portal;
    portal.contrast = 1u;
    // With the contrast held back, the colour scheme is the only answer that can arrive.
    portal.holdContrast = true;
    QDBusConnection portalBus = publish(portal);
    QDBusConnection appearanceBus = connect();
    PortalSystemAppearance appearance(appearanceBus);
    int answers = 0;
    QObject::connect(&appearance, &vantrel::SystemAppearance::answeredChanged, [&] { ++answers; });

    EXPECT_TRUE(waitUntil([&] { return appearance.answered(); }));
    EXPECT_TRUE(appearance.prefersDark());
    // The portal's value is already 1, but until its reply comes the preference reads as standard.
    EXPECT_FALSE(appearance.prefersHighContrast());

    portal.releaseContrast(portalBus);
    EXPECT_TRUE(waitUntil([&] { return appearance.prefersHighContrast(); }));
    // The late contrast changes the preference without announcing `answered` a second time.
    EXPECT_EQ(answers, 1);
}

TEST_F(PortalOnBus, FollowsBothSettingsWhileRunningAndIgnoresOthers)
{
    FakePortal portal;
    // Both values mean the same as the starting state, light and standard, so the first answers
    // must not signal anything.
    portal.scheme = 2u;
    portal.contrast = 0u;
    QDBusConnection portalBus = publish(portal);
    QDBusConnection appearanceBus = connect();
    PortalSystemAppearance appearance(appearanceBus);
    QStringList seen;
    QObject::connect(&appearance, &vantrel::SystemAppearance::prefersDarkChanged, [&] {
        seen.append(appearance.prefersDark() ? QStringLiteral("dark") : QStringLiteral("light"));
    });
    QObject::connect(&appearance, &vantrel::SystemAppearance::prefersHighContrastChanged, [&] {
        seen.append(appearance.prefersHighContrast() ? QStringLiteral("high") : QStringLiteral("standard"));
    });
    // Both ReadOne calls succeed here, so there is no second try and two calls are all of them.
    ASSERT_TRUE(waitUntil([&] { return portal.asked.size() == 2; }));
    drain(appearanceBus, portalBus);
    EXPECT_TRUE(seen.isEmpty());

    const QString otherGroup = QStringLiteral("org.gnome.desktop.interface");
    const struct {
        QString group, key;
        QVariant value;
    } changes[] = {
        {kGroup, kKey, 1u},                           // dark
        {kGroup, kContrast, 1u},                      // high
        {kGroup, QStringLiteral("accent-color"), 0u}, // another setting: nothing
        {otherGroup, kKey, 2u},                       // another group: nothing
        {otherGroup, kContrast, 0u},                  // nor here
        {kGroup, kKey, 1u},                           // no change
        {kGroup, kContrast, wrapped(1u, 1)},          // no change, wrapped once more
        {kGroup, kKey, 0u},                           // no preference: light
        {kGroup, kContrast, 0u},                      // no preference: standard
        {kGroup, kKey, wrapped(1u, 1)},               // dark, wrapped once more
        {kGroup, kContrast, wrapped(1u, 2)},          // high, wrapped twice
        {kGroup, kKey, QStringLiteral("dark")},       // malformed: light
        {kGroup, kContrast, QStringLiteral("high")},  // malformed: standard
    };
    // All are sent without waiting in between. They come from one connection, and the bus keeps
    // their order, so `seen` can be compared as a sequence.
    for (const auto& change : changes) {
        changeTo(portalBus, change.group, change.key, change.value);
    }
    // Thirteen changes give eight entries: the three for other settings or groups and the two that
    // repeat the current value add nothing.
    const QStringList expected = {
        QStringLiteral("dark"), QStringLiteral("high"), QStringLiteral("light"), QStringLiteral("standard"),
        QStringLiteral("dark"), QStringLiteral("high"), QStringLiteral("light"), QStringLiteral("standard")};
    EXPECT_TRUE(waitUntil([&] { return seen.size() == expected.size(); }));
    // Reaching eight entries does not rule out a ninth; this lets any surplus arrive before the
    // comparison.
    drain(appearanceBus, portalBus);
    EXPECT_EQ(seen, expected);
}

TEST_F(PortalOnBus, NoPortalMeansLightAndNoMoreContrastAndAPortalThatComesLaterIsFollowed)
{
    QDBusConnection appearanceBus = connect();
    PortalSystemAppearance appearance(appearanceBus);
    int changes = 0;
    QObject::connect(&appearance, &vantrel::SystemAppearance::prefersDarkChanged, [&] { ++changes; });
    QObject::connect(&appearance, &vantrel::SystemAppearance::prefersHighContrastChanged, [&] { ++changes; });
    // Has no part in the portal; it is there for `drain` to ping.
    QDBusConnection other = connect();
    drain(appearanceBus, other);
    drain(appearanceBus, other);
    EXPECT_FALSE(appearance.prefersDark());
    EXPECT_EQ(changes, 0);
    // Nobody to ask is an answer too: the window does not wait for one.
    EXPECT_TRUE(waitUntil([&] { return appearance.answered(); }));

    // Its `contrast` is empty, so the high contrast awaited below can come only from the signal
    // and not from a read.
    FakePortal portal;
    QDBusConnection portalBus = publish(portal);
    changeTo(portalBus, kGroup, kKey, 1u);
    changeTo(portalBus, kGroup, kContrast, 1u);
    EXPECT_TRUE(waitUntil([&] { return appearance.prefersDark() && appearance.prefersHighContrast(); }));
}

// The portal's dialog answers through the request object it named, from the portal alone; only local files
// are taken from its answer.
TEST_F(PortalOnBus, TheFileChooserTakesThePortalsAnswerAndNobodyElses)
{
    testing_support::FakeFileChooserPortal portal;
    QDBusConnection portalBus = connect();
    ASSERT_TRUE(portalBus.registerObject(kPortalPath, &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(portalBus.registerService(kPortalService));
    QDBusConnection ours = connect();
    vantrel::PortalFileChooser chooser(ours);
    QSignalSpy chosen(&chooser, &vantrel::FileChooser::chosen);
    const auto answer = [](QDBusConnection& from, const QString& path, uint response,
                           const QStringList& uris) {
        EXPECT_TRUE(testing_support::answerPortal(from, path, response, uris));
    };

    chooser.ask({.kind = vantrel::FileChooser::Kind::folder, .title = QStringLiteral("Reports")});
    // `ask` only sends the call. The handle stays empty until the fake receives it, and an answer
    // needs it as the path to speak from.
    ASSERT_TRUE(waitUntil([&] { return !portal.handle.isEmpty(); }));
    EXPECT_EQ(portal.method, QStringLiteral("OpenFile"));
    EXPECT_TRUE(portal.options.value(QStringLiteral("directory")).toBool());
    // A missing option converts to false as well, so this accepts both an absent key and an
    // explicit false.
    EXPECT_FALSE(portal.options.value(QStringLiteral("multiple")).toBool());
    // Lets the reply to the call reach the chooser before anyone answers on the request's path.
    drain(ours, portalBus);
    // Another peer on the same path is not the portal.
    QDBusConnection stranger = connect();
    // Path and response are what the portal itself would send, and the file is local, so the
    // sender is the only ground for ignoring it.
    answer(stranger, portal.handle, 0, {QStringLiteral("file:///etc/shadow")});
    drain(ours, stranger);
    EXPECT_EQ(chosen.count(), 0);
    answer(portalBus, portal.handle, 0,
           {QStringLiteral("file:///srv/reports"), QStringLiteral("https://example.com/x.xml"),
            QStringLiteral("file:///srv/more")});
    ASSERT_TRUE(waitUntil([&] { return chosen.count() == 1; }));
    // The https address is dropped, and the two local files keep their order.
    EXPECT_EQ(chosen[0][0].value<QList<QUrl>>(), (QList<QUrl>{QUrl(QStringLiteral("file:///srv/reports")),
                                                              QUrl(QStringLiteral("file:///srv/more"))}));

    // A save offers its name and its filter; closing the dialog chooses nothing.
    portal.handle.clear();
    chooser.ask({.kind = vantrel::FileChooser::Kind::save,
                 .title = QStringLiteral("Export"),
                 .filterName = QStringLiteral("CSV"),
                 .patterns = {QStringLiteral("*.csv")},
                 .currentName = QStringLiteral("batteries.csv")});
    // The old handle was cleared above; otherwise this wait would end at once with the first
    // request's path.
    ASSERT_TRUE(waitUntil([&] { return !portal.handle.isEmpty(); }));
    EXPECT_EQ(portal.method, QStringLiteral("SaveFile"));
    EXPECT_EQ(portal.options.value(QStringLiteral("current_name")).toString(),
              QStringLiteral("batteries.csv"));
    EXPECT_TRUE(portal.options.contains(QStringLiteral("filters")));
    drain(ours, portalBus);
    answer(portalBus, portal.handle, 1, {});
    // A response of 1 still emits `chosen`, with an empty list, so whoever asked learns that the
    // dialog has ended.
    ASSERT_TRUE(waitUntil([&] { return chosen.count() == 2; }));
    EXPECT_TRUE(chosen[1][0].value<QList<QUrl>>().isEmpty());
}

TEST_F(PortalOnBus, WithoutAPortalTheFileChooserSaysSoAndTheToolkitsDialogsStandIn)
{
    QDBusConnection ours = connect();
    vantrel::PortalFileChooser chooser(ours);
    QSignalSpy unavailable(&chooser, &vantrel::FileChooser::unavailable);
    chooser.ask({.kind = vantrel::FileChooser::Kind::files, .title = QStringLiteral("Reports")});
    // Nobody owns the portal's name on this bus, so the call fails and that failure must come out
    // as one signal.
    EXPECT_TRUE(waitUntil([&] { return unavailable.count() == 1; }));
    // Qt gives a disconnected connection for a name it does not know, so this chooser has no bus
    // at all.
    vantrel::PortalFileChooser offline(QDBusConnection(QStringLiteral("no such connection")));
    // Attached before `ask`, so the signal is caught even if it is emitted during the call.
    QSignalSpy none(&offline, &vantrel::FileChooser::unavailable);
    offline.ask({});
    EXPECT_TRUE(waitUntil([&] { return none.count() == 1; }));
}

TEST(PortalSystemAppearance, NoBusMeansLightAndNoMoreContrast)
{
    PortalSystemAppearance appearance(QDBusConnection(QStringLiteral("no such connection")));
    // A single pass without a wait: with no bus there is no reply to wait for, and `answered` must
    // already hold.
    QCoreApplication::processEvents();
    EXPECT_FALSE(appearance.prefersDark());
    EXPECT_FALSE(appearance.prefersHighContrast());
    EXPECT_TRUE(appearance.answered());
}

} // namespace

#include "portal_system_appearance_test.moc"
