/*
 * Asks the desktop portal over D-Bus whether dark is preferred, and follows later changes. The
 * constructor subscribes, then calls ReadOne, falling back to Read on an error. Replies and change
 * signals both pass through apply(), which updates the preference, and then markAnswered(), which
 * announces the first outcome once.
 */
#include "platform/desktop/linux/portal_system_appearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLoggingCategory>

namespace vantrel {
namespace {

Q_LOGGING_CATEGORY(lcAppearance, "vantrel.appearance", QtInfoMsg)

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

constexpr uint kDark = 1;
// ReadOne wraps the value once, Read twice; a hostile peer could nest without end.
constexpr int kMaxVariantDepth = 4;

} // namespace

// Takes off the variant wrappings, then accepts only an unsigned 1. A uint 1 wrapped twice is bare
// after two passes and gives true; a signed 1, a string or an invalid value gives false.
bool colorSchemePrefersDark(const QVariant& value)
{
    QVariant v = value;
    for (int depth = 0; v.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth) {
        // Four wrappings are removed; a fifth ends the loop as not dark.
        if (depth == kMaxVariantDepth) {
            return false;
        }
        v = v.value<QDBusVariant>().variant();
    }
    return v.metaType() == QMetaType::fromType<uint>() && v.toUInt() == kDark;
}

PortalSystemAppearance::PortalSystemAppearance(const QDBusConnection& bus, QObject* parent)
    : SystemAppearance(parent), bus_(bus)
{
    if (!bus_.isConnected()) {
        qCDebug(lcAppearance) << "no session bus; the desktop's colour scheme is taken as light";
        // Set without answeredChanged(), since no one outside can be connected while the
        // constructor runs.
        answered_ = true;
        return;
    }
    // Subscribed before asking, so no change between the answer and the subscription is lost.
    // QtDBus finds the slot by its normalised signature, without spaces, and its parameter types by name,
    // which a type has only once it is registered.
    qRegisterMetaType<QDBusVariant>();
    // clang-format off
    const char* const slot = SLOT(onSettingChanged(QString,QString,QDBusVariant));
    // clang-format on
    if (!bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this, slot)) {
        // Not fatal: the question below can still be answered, only later changes go unseen.
        qCDebug(lcAppearance) << "cannot follow the portal's changes:" << bus_.lastError().message();
    }
    ask(QStringLiteral("ReadOne"));
}

void PortalSystemAppearance::ask(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << kGroup << kKey;
    // The call is asynchronous, so construction does not wait for the portal. As a child of this
    // object, the watcher goes with it if no reply has come.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher* w) {
        // Deferred, because the watcher is still emitting its signal here.
        w->deleteLater();
        if (w->isError()) {
            qCDebug(lcAppearance) << method << "failed:" << w->error().message();
            // Portals before version 2 have only Read.
            if (method == QStringLiteral("ReadOne")) {
                // Any error leads here, not just an unknown method. A failure of Read ends the
                // chain, so at most two calls are made.
                ask(QStringLiteral("Read"));
            } else {
                markAnswered();
            }
            return;
        }
        // A reply without arguments yields an invalid QVariant, which counts as not dark. The
        // value is applied first, so a listener to answeredChanged() reads the final preference.
        apply(w->reply().arguments().value(0));
        markAnswered();
    });
}

void PortalSystemAppearance::markAnswered()
{
    // A change signal may arrive before the reply, so both can reach this point; only the first
    // emits.
    if (!answered_) {
        answered_ = true;
        Q_EMIT answeredChanged();
    }
}

void PortalSystemAppearance::onSettingChanged(const QString& group, const QString& key,
                                              const QDBusVariant& value)
{
    // The portal signal covers other settings too, so both group and key must match.
    if (group == kGroup && key == kKey) {
        apply(value.variant());
        markAnswered();
    }
}

void PortalSystemAppearance::apply(const QVariant& value)
{
    const bool dark = colorSchemePrefersDark(value);
    if (dark != prefersDark_) {
        prefersDark_ = dark;
        Q_EMIT prefersDarkChanged();
    }
}

std::shared_ptr<SystemAppearance> makePlatformSystemAppearance()
{
    return std::make_shared<PortalSystemAppearance>(QDBusConnection::sessionBus());
}

} // namespace vantrel
