#pragma once

#include "app/provider_container.h"

#include <QFuture>
#include <QObject>
#include <QString>

namespace vantrel {

// Which theme is in force; the toggle cycles through them in this order.
enum class ThemeMode { system, light, dark };

// "system", "light" or "dark", as stored and as the views read it.
[[nodiscard]] QString themeModeName(ThemeMode mode);

// The user's light/dark/system choice, remembered in the settings store.
class ThemeModeController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString mode READ modeName NOTIFY modeChanged) // "system" | "light" | "dark"
public:
    // Runs build() for the first state, reading the settings store from the container.
    explicit ThemeModeController(ProviderContainer& container, QObject* parent = nullptr);

    [[nodiscard]] ThemeMode mode() const { return mode_; }
    [[nodiscard]] QString modeName() const { return themeModeName(mode_); }

    // The stored "themeMode": exactly "light" or "dark", anything else (or nothing) is system.
    [[nodiscard]] ThemeMode build();

    // system → light → dark → system.
    QFuture<void> toggle();

    // Makes `mode` current at once, then stores it; the future fails when the write does.
    QFuture<void> set(ThemeMode mode);

    // For the theme button: starts toggle() and leaves it running; a failed write is only logged.
    Q_INVOKABLE void startToggle();

Q_SIGNALS:
    void modeChanged();

private:
    ProviderContainer& container_;
    ThemeMode mode_;
};

extern const Provider<ThemeModeController> themeModeProvider;

} // namespace vantrel
