#pragma once

#include "app/provider_container.h"

#include <QObject>
#include <memory>

namespace vantrel {

// Placeholder until the desktop preference lands.
class SystemAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool prefersDark READ prefersDark NOTIFY prefersDarkChanged)
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool prefersDark() const = 0;
Q_SIGNALS:
    void prefersDarkChanged();
};

[[nodiscard]] std::shared_ptr<SystemAppearance> makePlatformSystemAppearance();
extern const Provider<SystemAppearance> systemAppearanceProvider;

} // namespace vantrel
