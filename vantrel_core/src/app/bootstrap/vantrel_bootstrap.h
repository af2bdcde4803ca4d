#pragma once

#include "services/settings/settings_service.h"

#include <QString>
#include <QUrl>
#include <memory>

class QQuickView;

namespace vantrel {

struct AppSpec;

// Start-up of the maker's applications.
class VantrelBootstrap {
public:
    // Sets `view`'s window up for `app`, opens the settings in the data folder, fills the provider
    // container and mounts the application frame with `home` as its content. Built into vantrel_ui,
    // which brings Qt Quick.
    static void run(QQuickView& view, const AppSpec& app, const QUrl& home);
    // The settings store of `folder`; when the folder cannot be created, a store that lives in memory for
    // this run, after one line on standard error that says so and why.
    [[nodiscard]] static std::shared_ptr<SettingsService> openSettingsStore(const QString& folder);
};

} // namespace vantrel
