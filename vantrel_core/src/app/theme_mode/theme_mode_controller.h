#pragma once

#include "app/provider_container.h"

#include <QFuture>
#include <QObject>

namespace vantrel {

enum class ThemeMode { system, light, dark };

// Placeholder until the controller lands.
class ThemeModeController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString mode READ modeName NOTIFY modeChanged)
public:
    explicit ThemeModeController(ProviderContainer& container, QObject* parent = nullptr);
    [[nodiscard]] ThemeMode mode() const { return mode_; }
    [[nodiscard]] QString modeName() const;
    [[nodiscard]] ThemeMode build();
    QFuture<void> toggle();
    QFuture<void> set(ThemeMode mode);
    Q_INVOKABLE void startToggle();
Q_SIGNALS:
    void modeChanged();

private:
    ProviderContainer& container_;
    ThemeMode mode_;
};

extern const Provider<ThemeModeController> themeModeProvider;

} // namespace vantrel
