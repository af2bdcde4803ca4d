#pragma once

#include "platform/desktop/system_appearance.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QVariant>

namespace vantrel {

// Whether a colour-scheme value from the desktop portal (a uint, possibly wrapped in variants) means
// dark: 1 is dark; 2 (light), 0 (no preference) and anything malformed are not.
[[nodiscard]] bool colorSchemePrefersDark(const QVariant& value);

// Whether a contrast value from the desktop portal (a uint, possibly wrapped in variants) asks for more
// contrast: 1 does; 0 (no preference) and anything malformed do not.
[[nodiscard]] bool contrastPrefersHigh(const QVariant& value);

// The "color-scheme" and "contrast" of the XDG desktop portal's settings on `bus`, asked without blocking
// and followed through its change signal; light and no more contrast until the portal answers, and when
// nothing does. Answered goes with the colour scheme alone.
class PortalSystemAppearance final : public SystemAppearance {
    Q_OBJECT
public:
    explicit PortalSystemAppearance(const QDBusConnection& bus, QObject* parent = nullptr);

    [[nodiscard]] bool prefersDark() const override { return prefersDark_; }
    [[nodiscard]] bool prefersHighContrast() const override { return prefersHighContrast_; }
    [[nodiscard]] bool answered() const override { return answered_; }

private Q_SLOTS:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void ask(const QString& key, const QString& method);
    // Takes the value of one of our two keys, from an answer or a change.
    void apply(const QString& key, const QVariant& value);
    void markAnswered();

    QDBusConnection bus_;
    bool prefersDark_ = false;
    bool prefersHighContrast_ = false;
    bool answered_ = false;
};

} // namespace vantrel
