#pragma once

#include "app/provider_container.h"

#include <QObject>
#include <memory>

namespace vantrel {

// Whether the desktop asks applications for dark colours; light when it does not say.
class SystemAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool prefersDark READ prefersDark NOTIFY prefersDarkChanged)
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool prefersDark() const = 0;
    // Whether the desktop has given its preference, or cannot; until then prefersDark is a guess. The first
    // answer changes prefersDark before it says answered, so a theme can tell it from later changes.
    [[nodiscard]] virtual bool answered() const { return true; }
Q_SIGNALS:
    void prefersDarkChanged();
    void answeredChanged();
};

// The desktop's own preference, followed while the program runs: the desktop portal on Linux, the
// registry on Windows.
[[nodiscard]] std::shared_ptr<SystemAppearance> makePlatformSystemAppearance();

extern const Provider<SystemAppearance> systemAppearanceProvider; // tests override it

} // namespace vantrel
