#pragma once

#include "services/settings/settings_service.h"

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QQuickView;

namespace vantrel {

struct AppSpec;

// What the data folder is made of: read from this process, or chosen by a test.
struct DataFolderInputs {
    // How paths are joined: one backslash between parts, or one slash.
    enum class Style { windows, posix };

    Style style = Style::posix;
    // VANTREL_DATA_DIR; empty counts as not set.
    std::optional<QString> dataDirOverride;
    // The per-user base folder: APPDATA on Windows, the user's configuration folder elsewhere.
    std::optional<QString> userBase;
    // Used when there is no per-user base.
    QString tempFolder;

    [[nodiscard]] static DataFolderInputs fromProcess();
};

// Start-up of the maker's applications.
class VantrelBootstrap {
public:
    // The folder that holds "settings.json" for product `appId`: VANTREL_DATA_DIR/<appId> when that is
    // set and not empty, else <per-user base>/Vantrel/<appId>, else <temp>/Vantrel/<appId>. Never creates it.
    [[nodiscard]] static QString settingsDirectory(const QString& appId);
    [[nodiscard]] static QString settingsDirectory(const QString& appId, const DataFolderInputs& inputs);

    // Sets `view`'s window up for `app`, opens the settings in the data folder, fills the provider
    // container and mounts the application frame with `home` as its content. Built into vantrel_ui,
    // which brings Qt Quick.
    static void run(QQuickView& view, const AppSpec& app, const QUrl& home);
    // The settings store of `folder`; when the folder cannot be created, a store that lives in memory for
    // this run, after one line on standard error that says so and why.
    [[nodiscard]] static std::shared_ptr<SettingsService> openSettingsStore(const QString& folder);
};

} // namespace vantrel
