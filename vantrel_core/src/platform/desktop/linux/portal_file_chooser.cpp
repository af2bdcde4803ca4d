#include "platform/desktop/linux/portal_file_chooser.h"

#include "platform/desktop/linux/portal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWindow>

namespace vantrel {
namespace {

Q_LOGGING_CATEGORY(lcFileChooser, "vantrel.file-chooser", QtInfoMsg)

const QString kInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// QtDBus finds the slot by its normalised signature, without spaces.
// clang-format off
const char* const kResponseSlot = SLOT(onResponse(uint,QVariantMap));
// clang-format on
// A hostile peer could answer with millions of names.
constexpr qsizetype kMaxUris = 10000;

// One glob of a filter, as the portal takes it: (0, "*.xml").
struct FilterPattern {
    uint kind = 0;
    QString pattern;
};
// A named filter: ("Battery reports", [(0, "*.xml")]).
struct Filter {
    QString name;
    QList<FilterPattern> patterns;
};

QDBusArgument& operator<<(QDBusArgument& out, const FilterPattern& p)
{
    out.beginStructure();
    out << p.kind << p.pattern;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, FilterPattern& p)
{
    in.beginStructure();
    in >> p.kind >> p.pattern;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const Filter& f)
{
    out.beginStructure();
    out << f.name << f.patterns;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Filter& f)
{
    in.beginStructure();
    in >> f.name >> f.patterns;
    in.endStructure();
    return in;
}

// The window the dialog belongs to, as the portal names one; none where it cannot be named.
[[nodiscard]] QString parentWindow()
{
    const QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr || QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return {};
    }
    return QStringLiteral("x11:") + QString::number(window->winId(), 16);
}

} // namespace
} // namespace vantrel

Q_DECLARE_METATYPE(vantrel::FilterPattern)
Q_DECLARE_METATYPE(vantrel::Filter)

namespace vantrel {

PortalFileChooser::PortalFileChooser(const QDBusConnection& bus, QObject* parent)
    : FileChooser(parent), bus_(bus)
{
    qDBusRegisterMetaType<FilterPattern>();
    qDBusRegisterMetaType<QList<FilterPattern>>();
    qDBusRegisterMetaType<Filter>();
    qDBusRegisterMetaType<QList<Filter>>();
}

QList<QUrl> PortalFileChooser::localFiles(const QVariant& uris)
{
    QList<QUrl> files;
    const QStringList list = uris.toStringList();
    for (const QString& uri : list.mid(0, kMaxUris)) {
        const QUrl url(uri, QUrl::StrictMode);
        if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            files << url;
        }
    }
    return files;
}

void PortalFileChooser::ask(const Question& question)
{
    forget();
    if (!bus_.isConnected()) {
        QMetaObject::invokeMethod(this, &FileChooser::unavailable, Qt::QueuedConnection);
        return;
    }
    // The request object is named by our connection and a token of ours, so its answer can be waited for
    // before the call returns (xdg-desktop-portal's Request documentation).
    const QString token = QStringLiteral("vantrel%1").arg(++asked_);
    QString sender = bus_.baseService().mid(1);
    sender.replace(u'.', u'_');
    follow(QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + u'/' + token);

    QVariantMap options{{QStringLiteral("handle_token"), token}};
    if (!question.patterns.isEmpty()) {
        Filter filter{question.filterName, {}};
        for (const QString& pattern : question.patterns) {
            filter.patterns.append(FilterPattern{0, pattern});
        }
        options.insert(QStringLiteral("filters"), QVariant::fromValue(QList<Filter>{filter}));
    }
    QString method = QStringLiteral("OpenFile");
    if (question.kind == Kind::save) {
        method = QStringLiteral("SaveFile");
        options.insert(QStringLiteral("current_name"), question.currentName);
    } else {
        options.insert(QStringLiteral("multiple"), question.kind == Kind::files);
        options.insert(QStringLiteral("directory"), question.kind == Kind::folder);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kInterface, method);
    call << parentWindow() << question.title << options;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, asked = asked_](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                // A question asked since stands in this one's place.
                if (asked != asked_) {
                    return;
                }
                const QDBusPendingReply<QDBusObjectPath> reply = *w;
                if (reply.isError()) {
                    qCDebug(lcFileChooser) << "no portal file chooser:" << reply.error().message();
                    forget();
                    Q_EMIT unavailable();
                    return;
                }
                // An older portal may name its own request object.
                if (reply.value().path() != following_) {
                    follow(reply.value().path());
                }
            });
}

void PortalFileChooser::follow(const QString& path)
{
    forget();
    following_ = path;
    // Tied to the portal's name: a signal from any other peer on that path is not heard.
    bus_.connect(kPortalService, following_, kRequest, QStringLiteral("Response"), this, kResponseSlot);
}

void PortalFileChooser::forget()
{
    if (!following_.isEmpty()) {
        bus_.disconnect(kPortalService, following_, kRequest, QStringLiteral("Response"), this,
                        kResponseSlot);
        following_.clear();
    }
}

void PortalFileChooser::onResponse(uint response, const QVariantMap& results)
{
    forget();
    // 0: chosen; 1: cancelled; 2: ended otherwise.
    Q_EMIT chosen(response == 0 ? localFiles(results.value(QStringLiteral("uris"))) : QList<QUrl>{});
}

std::shared_ptr<FileChooser> makePlatformFileChooser()
{
    return std::make_shared<PortalFileChooser>(QDBusConnection::sessionBus());
}

} // namespace vantrel
