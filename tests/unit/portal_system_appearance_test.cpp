/*
 * Tests how the desktop's light or dark preference is taken from the settings portal over D-Bus.
 * The function that unwraps and judges a value is checked by itself. Most other tests use a
 * private bus daemon, with FakePortal under the portal's service name and PortalSystemAppearance
 * on a separate connection, so that questions, answers and change signals cross a real bus. They
 * are handled in the event loop, hence waitUntil() for something expected and drain() before
 * claiming that nothing more came. The daemon serves the whole suite, whereas connections belong
 * to one test.
 */
#include "platform/desktop/linux/portal_system_appearance.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

using vantrel::PortalSystemAppearance;

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Packs the value in the given number of D-Bus variants, one inside the other: wrapped(1u, 2) is a
// variant holding a variant holding 1.
[[nodiscard]] QVariant wrapped(const QVariant& v, int times)
{
    QVariant out = v;
    for (int i = 0; i < times; ++i) {
        out = QVariant::fromValue(QDBusVariant(out));
    }
    return out;
}

// Both type and depth count. Only an unsigned 1 means dark, so a signed 1, a text, true or no
// value at all is light. Up to four wrappings are opened; with a fifth the same 1 counts as light.
TEST(ColorScheme, OnlyAUintOneIsDarkHoweverItIsWrapped)
{
    const struct {
        const char* story;
        QVariant value;
        bool dark;
    } cases[] = {
        {"1: dark", QVariant(1u), true},
        {"2: light", QVariant(2u), false},
        {"0: no preference", QVariant(0u), false},
        {"an unknown number", QVariant(7u), false},
        {"once wrapped, as ReadOne answers", wrapped(1u, 1), true},
        {"twice wrapped, as Read answers", wrapped(1u, 2), true},
        {"wrapped as deep as is allowed", wrapped(1u, 4), true},
        {"wrapped deeper than is sensible", wrapped(1u, 5), false},
        {"a signed 1", QVariant(1), false},
        {"a text", QVariant(QStringLiteral("1")), false},
        {"a truth value", QVariant(true), false},
        {"nothing", QVariant(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        EXPECT_EQ(vantrel::colorSchemePrefersDark(c.value), c.dark);
    }
}

// Stands in for xdg-desktop-portal's settings: answers with `scheme`; an old portal has no ReadOne.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Has to be unsigned, as a signed 1 would be read as light.
    QVariant scheme = 1u;
    bool hasReadOne = true;
    // Counts calls to both methods, refused ones included, so falling back from ReadOne to Read
    // shows as 2.
    int calls = 0;

public Q_SLOTS:
    QDBusVariant ReadOne(const QString& group, const QString& key)
    {
        ++calls;
        if (!hasReadOne) {
            // The error reply already answers the call, so the empty value returned after it is
            // not sent.
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne here"));
            return {};
        }
        return answer(group, key);
    }
    QDBusVariant Read(const QString& group, const QString& key)
    {
        ++calls;
        // Read wraps the value in one variant more.
        return QDBusVariant(QVariant::fromValue(answer(group, key)));
    }

private:
    QDBusVariant answer(const QString& group, const QString& key)
    {
        if (group != kGroup || key != kKey) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("unknown"));
            return {};
        }
        return QDBusVariant(scheme);
    }
};

// A private session bus of our own, with no services that it could start.
class PortalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir;
        const QString config = folder_->filePath(QStringLiteral("bus.conf"));
        testing_support::writeFile(
            config,
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                           "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                           "<auth>EXTERNAL</auth><policy context=\"default\">"
                           "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                           "<allow own=\"*\"/></policy></busconfig>\n")
                .arg(folder_->path())
                .toUtf8());
        daemon_ = new QProcess;
        // --nofork keeps the daemon the direct child of this QProcess, so that kill() reaches it,
        // and --print-address=1 makes it write its address to standard output for the loop below.
        daemon_->start(QStringLiteral(DBUS_DAEMON),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        // Blocks for up to ten seconds at a time until the address arrives. If the daemon does not
        // start or stays silent, the wait returns false and address_ stays empty, which SetUp()
        // reports.
        while (address_.isEmpty() && daemon_->waitForReadyRead(10000)) {
            address_ = QString::fromUtf8(daemon_->readAllStandardOutput()).trimmed();
        }
    }

    static void TearDownTestSuite()
    {
        daemon_->kill();
        daemon_->waitForFinished();
        delete daemon_;
        delete folder_;
    }

    void SetUp() override { ASSERT_FALSE(address_.isEmpty()) << "dbus-daemon did not start"; }

    void TearDown() override
    {
        // Qt keeps a named connection open until it is disconnected by name, even when the
        // QDBusConnection objects are gone. Closing it also gives up the portal's service name for
        // the next test.
        for (const QString& name : connections_) {
            QDBusConnection::disconnectFromBus(name);
        }
    }

    [[nodiscard]] QDBusConnection connect()
    {
        // connectToBus() returns the existing connection when a name is already in use, so the
        // static counter keeps the names new across the suite.
        const QString name = QStringLiteral("portal-test-%1").arg(++counter_);
        connections_.append(name);
        QDBusConnection bus = QDBusConnection::connectToBus(address_, name);
        EXPECT_TRUE(bus.isConnected()) << bus.lastError().message().toStdString();
        return bus;
    }

    // Puts `portal` on the bus under the portal's name, on a connection of its own.
    QDBusConnection publish(FakePortal& portal)
    {
        QDBusConnection bus = connect();
        // The object is registered before the service name is claimed, so whoever sees the name
        // appear can already call it. ReadOne and Read are not marked scriptable, which is why all
        // slots are exported.
        EXPECT_TRUE(bus.registerObject(kPath, &portal, QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(bus.registerService(kService));
        return bus;
    }

    static void changeTo(QDBusConnection& portalBus, const QString& group, const QString& key,
                         const QVariant& value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
        // The signal carries its value as a variant, so one wrapping is added here; a value
        // already wrapped once arrives as a variant in a variant.
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        EXPECT_TRUE(portalBus.send(signal));
    }

    // Runs the event loop until `done` holds or a generous deadline passes.
    template <typename Done> static bool waitUntil(Done done)
    {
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
        // Messages from one sender arrive in order, so the reply to Ping comes after whatever the
        // peer sent before it. Those messages may still wait as events of this thread, and
        // handling one can queue another, hence several passes.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    static inline QTemporaryDir* folder_ = nullptr;
    static inline QProcess* daemon_ = nullptr;
    static inline QString address_;
    static inline int counter_ = 0;
    QStringList connections_;
};

TEST_F(PortalTest, LightUntilThePortalAnswersThenItsAnswer)
{
    const struct {
        const char* story;
        bool hasReadOne;
    } cases[] = {
        {"a portal with ReadOne", true},
        {"an older portal with Read only", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        FakePortal portal;
        portal.hasReadOne = c.hasReadOne;
        QDBusConnection portalBus = publish(portal);

        PortalSystemAppearance appearance(connect());
        int changes = 0;
        QObject::connect(&appearance, &vantrel::SystemAppearance::prefersDarkChanged, [&] { ++changes; });
        EXPECT_FALSE(appearance.prefersDark()); // asked, not yet answered: the constructor does not wait
        EXPECT_FALSE(appearance.answered());
        EXPECT_TRUE(waitUntil([&] { return appearance.prefersDark(); }));
        EXPECT_TRUE(appearance.answered());
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(portal.calls, c.hasReadOne ? 1 : 2);
        // Frees the name for the next row's portal; this row's connection stays open until
        // TearDown() and would otherwise still own it.
        portalBus.unregisterService(kService);
    }
}

TEST_F(PortalTest, FollowsTheSchemeWhileRunningAndIgnoresOtherSettings)
{
    FakePortal portal;
    portal.scheme = 2u;
    QDBusConnection portalBus = publish(portal);
    QDBusConnection appearanceBus = connect();
    PortalSystemAppearance appearance(appearanceBus);
    QList<bool> seen;
    QObject::connect(&appearance, &vantrel::SystemAppearance::prefersDarkChanged,
                     [&] { seen.append(appearance.prefersDark()); });
    // The count goes up before the reply has travelled back, so the drain is needed to have the
    // first answer handled before the changes begin.
    ASSERT_TRUE(waitUntil([&] { return portal.calls == 1; }));
    drain(appearanceBus, portalBus);
    EXPECT_FALSE(appearance.prefersDark());

    const struct {
        QString group, key;
        QVariant value;
    } changes[] = {
        {kGroup, kKey, 1u},                                        // dark
        {kGroup, QStringLiteral("contrast"), 0u},                  // another setting: nothing
        {QStringLiteral("org.gnome.desktop.interface"), kKey, 2u}, // another group: nothing
        {kGroup, kKey, 1u},                                        // no change
        {kGroup, kKey, 0u},                                        // no preference: light
        {kGroup, kKey, wrapped(1u, 1)},                            // dark, wrapped once more
        {kGroup, kKey, QStringLiteral("dark")},                    // malformed: light
    };
    // Seven signals must give four changes. Starting from light, the first makes it dark, the next
    // three change nothing, 0 makes it light, the wrapped 1 dark and the text light again.
    for (const auto& change : changes) {
        changeTo(portalBus, change.group, change.key, change.value);
    }
    EXPECT_TRUE(waitUntil([&] { return seen.size() == 4; }));
    // Catches a wrong fifth change that might still be on its way when the fourth is seen.
    drain(appearanceBus, portalBus);
    EXPECT_EQ(seen, (QList<bool>{true, false, true, false}));
}

TEST_F(PortalTest, NoPortalMeansLightAndAPortalThatComesLaterIsFollowed)
{
    QDBusConnection appearanceBus = connect();
    PortalSystemAppearance appearance(appearanceBus);
    int changes = 0;
    QObject::connect(&appearance, &vantrel::SystemAppearance::prefersDarkChanged, [&] { ++changes; });
    // With no portal on the bus, drain() needs some other client to answer its Ping.
    QDBusConnection other = connect();
    drain(appearanceBus, other);
    drain(appearanceBus, other);
    EXPECT_FALSE(appearance.prefersDark());
    EXPECT_EQ(changes, 0);
    // Nobody to ask is an answer too: the window does not wait for one.
    EXPECT_TRUE(waitUntil([&] { return appearance.answered(); }));

    FakePortal portal;
    QDBusConnection portalBus = publish(portal);
    // The fake's default scheme is dark as well, so the wait below ends whether the appearance
    // hears this signal or asks the new portal itself.
    changeTo(portalBus, kGroup, kKey, 1u);
    EXPECT_TRUE(waitUntil([&] { return appearance.prefersDark(); }));
}

TEST(PortalSystemAppearance, NoBusMeansLight)
{
    // A name that was never connected gives an unconnected QDBusConnection, so no daemon is
    // needed. Having nobody to ask must count as answered after a single pass of the event loop.
    PortalSystemAppearance appearance(QDBusConnection(QStringLiteral("no such connection")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(appearance.prefersDark());
    EXPECT_TRUE(appearance.answered());
}

} // namespace

#include "portal_system_appearance_test.moc"
