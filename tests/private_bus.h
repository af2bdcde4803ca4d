#pragma once

// A private session bus of a test's own, with no services that it could start, and a stand-in for the
// desktop portal's file chooser to put on it.
#include "test_support.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

namespace testing_support {

inline const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// dbus-daemon (DBUS_DAEMON) on a socket in a folder of its own, for as long as the object lives.
class PrivateBus {
public:
    PrivateBus()
    {
        const QString config = folder_.filePath(QStringLiteral("bus.conf"));
        writeFile(config, QStringLiteral(
                              "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                              "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                              "<auth>EXTERNAL</auth><policy context=\"default\">"
                              "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                              "<allow own=\"*\"/></policy></busconfig>\n")
                              .arg(folder_.path())
                              .toUtf8());
        daemon_.start(QStringLiteral(DBUS_DAEMON),
                      {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        while (address_.isEmpty() && daemon_.waitForReadyRead(10000)) {
            address_ = QString::fromUtf8(daemon_.readAllStandardOutput()).trimmed();
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus()
    {
        closeAll();
        daemon_.kill();
        daemon_.waitForFinished();
    }

    [[nodiscard]] bool running() const { return !address_.isEmpty(); }

    // A connection of its own, as another process would have; open until closeAll().
    [[nodiscard]] QDBusConnection connect()
    {
        const QString name = QStringLiteral("private-bus-%1").arg(++counter_);
        names_.append(name);
        return QDBusConnection::connectToBus(address_, name);
    }

    // Closes every connection made, so that the names they own are free again.
    void closeAll()
    {
        for (const QString& name : names_) {
            QDBusConnection::disconnectFromBus(name);
        }
        names_.clear();
    }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    QStringList names_;
    int counter_ = 0;
};

// Stands in for xdg-desktop-portal's file chooser: names the request object from the caller's token, as the
// portal does, and keeps what it was asked; the test then answers on that object (answerPortal).
class FakeFileChooserPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
    QString method;
    QVariantMap options;
    QString handle;

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString&, const QString&, const QVariantMap& asked)
    {
        return take(QStringLiteral("OpenFile"), asked);
    }
    QDBusObjectPath SaveFile(const QString&, const QString&, const QVariantMap& asked)
    {
        return take(QStringLiteral("SaveFile"), asked);
    }

private:
    QDBusObjectPath take(const QString& name, const QVariantMap& asked)
    {
        method = name;
        options = asked;
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        handle = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + u'/' +
                 asked.value(QStringLiteral("handle_token")).toString();
        return QDBusObjectPath(handle);
    }
};

// The portal's Response on the request object `path`, sent from `from`: 0 with `uris` chosen, 1 cancelled.
inline bool answerPortal(QDBusConnection& from, const QString& path, uint response, const QStringList& uris)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                     QStringLiteral("Response"));
    signal << response << QVariantMap{{QStringLiteral("uris"), uris}};
    return from.send(signal);
}

} // namespace testing_support
