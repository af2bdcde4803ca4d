#pragma once

#include "app/provider_container.h"

#include <QObject>
#include <memory>

namespace vantrel {

// Whether the desktop asks applications for dark colours, and for more contrast; light and no more
// contrast when it does not say.
class SystemAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool prefersDark READ prefersDark NOTIFY prefersDarkChanged)
    Q_PROPERTY(bool prefersHighContrast READ prefersHighContrast NOTIFY prefersHighContrastChanged)
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool prefersDark() const = 0;
    [[nodiscard]] virtual bool prefersHighContrast() const { return false; }
    // Whether the desktop has given its colour scheme, or cannot; until then prefersDark is a guess. The
    // first answer changes prefersDark before it says answered, so a theme can tell it from later changes.
    [[nodiscard]] virtual bool answered() const { return true; }
Q_SIGNALS:
    void prefersDarkChanged();
    void prefersHighContrastChanged();
    void answeredChanged();
};

// The desktop's own preference, followed while the program runs: the desktop portal on Linux, the
// system's settings on Windows.
[[nodiscard]] std::shared_ptr<SystemAppearance> makePlatformSystemAppearance();

extern const Provider<SystemAppearance> systemAppearanceProvider; // tests override it

} // namespace vantrel
