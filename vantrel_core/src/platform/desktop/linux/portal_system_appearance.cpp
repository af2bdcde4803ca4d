#include "platform/desktop/linux/portal_system_appearance.h"

#include "platform/desktop/linux/portal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLoggingCategory>
#include <optional>

namespace vantrel {
namespace {

Q_LOGGING_CATEGORY(lcAppearance, "vantrel.appearance", QtInfoMsg)

const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kContrast = QStringLiteral("contrast");

constexpr uint kDark = 1;
constexpr uint kHigherContrast = 1;
// ReadOne wraps the value once, Read twice; a hostile peer could nest without end.
constexpr int kMaxVariantDepth = 4;

// The uint a portal setting holds, unwrapped from its variants; nothing when it holds anything else.
[[nodiscard]] std::optional<uint> settingUint(const QVariant& value)
{
    QVariant v = value;
    for (int depth = 0; v.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth) {
        if (depth == kMaxVariantDepth) {
            return std::nullopt;
        }
        v = v.value<QDBusVariant>().variant();
    }
    if (v.metaType() != QMetaType::fromType<uint>()) {
        return std::nullopt;
    }
    return v.toUInt();
}

} // namespace

bool colorSchemePrefersDark(const QVariant& value)
{
    return settingUint(value) == kDark;
}

bool contrastPrefersHigh(const QVariant& value)
{
    return settingUint(value) == kHigherContrast;
}

PortalSystemAppearance::PortalSystemAppearance(const QDBusConnection& bus, QObject* parent)
    : SystemAppearance(parent), bus_(bus)
{
    if (!bus_.isConnected()) {
        qCDebug(lcAppearance) << "no session bus; the desktop's colour scheme is taken as light";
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
    if (!bus_.connect(kPortalService, kPortalPath, kInterface, QStringLiteral("SettingChanged"), this,
                      slot)) {
        qCDebug(lcAppearance) << "cannot follow the portal's changes:" << bus_.lastError().message();
    }
    // The contrast first: from a portal that answers in order it is known by the time the colour scheme's
    // answer lets the window show.
    ask(kContrast, QStringLiteral("ReadOne"));
    ask(kColorScheme, QStringLiteral("ReadOne"));
}

void PortalSystemAppearance::ask(const QString& key, const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kInterface, method);
    call << kGroup << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key, method](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                if (w->isError()) {
                    qCDebug(lcAppearance) << method << key << "failed:" << w->error().message();
                    // Portals before version 2 have only Read. A portal without the key has no preference
                    // to give, so the defaults stand.
                    if (method == QStringLiteral("ReadOne")) {
                        ask(key, QStringLiteral("Read"));
                    } else if (key == kColorScheme) {
                        markAnswered();
                    }
                    return;
                }
                apply(key, w->reply().arguments().value(0));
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
    if (group == kGroup && (key == kColorScheme || key == kContrast)) {
        apply(key, value.variant());
    }
}

void PortalSystemAppearance::apply(const QString& key, const QVariant& value)
{
    if (key == kContrast) {
        const bool high = contrastPrefersHigh(value);
        if (high != prefersHighContrast_) {
            prefersHighContrast_ = high;
            Q_EMIT prefersHighContrastChanged();
        }
        return;
    }
    const bool dark = colorSchemePrefersDark(value);
    if (dark != prefersDark_) {
        prefersDark_ = dark;
        Q_EMIT prefersDarkChanged();
    }
    markAnswered();
}

std::shared_ptr<SystemAppearance> makePlatformSystemAppearance()
{
    return std::make_shared<PortalSystemAppearance>(QDBusConnection::sessionBus());
}

} // namespace vantrel
