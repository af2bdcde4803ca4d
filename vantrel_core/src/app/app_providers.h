#pragma once

#include "app/provider_container.h"
#include "services/settings/settings_service.h"

#include <QSizeF>
#include <QString>

namespace vantrel {

// The application record: what the product is called and how its window starts.
struct AppSpec {
    QString id;
    QString name;
    QString version;
    QString company;
    QString website;
    QSizeF windowSize;
    QSizeF minimumWindowSize;
};

// Both must be overridden when the container is created at start-up.
extern const Provider<AppSpec> appSpecProvider;
extern const Provider<SettingsService> settingsServiceProvider;

} // namespace vantrel
