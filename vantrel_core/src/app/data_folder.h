#pragma once

#include <QString>
#include <optional>

namespace vantrel {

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

// The folder that holds "settings.json" for product `appId`: VANTREL_DATA_DIR/<appId> when that is
// set and not empty, else <per-user base>/Vantrel/<appId>, else <temp>/Vantrel/<appId>. Never creates it.
[[nodiscard]] QString dataFolder(const QString& appId);
[[nodiscard]] QString dataFolder(const QString& appId, const DataFolderInputs& inputs);

} // namespace vantrel
