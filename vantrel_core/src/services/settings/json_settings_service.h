#pragma once

#include "services/settings/settings_service.h"

#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QObject>
#include <QPromise>
#include <chrono>
#include <deque>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace vantrel {

// Raised when the settings file or its folder cannot be written.
class FileSystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The store a settings file's bytes hold: the members of one JSON object (strict UTF-8 JSON, no comments,
// no trailing commas), or an empty object for anything else. Never throws.
[[nodiscard]] nlohmann::ordered_json parseSettings(QByteArrayView bytes);

// Settings kept in "settings.json" of the data folder: written whole, through a temporary sibling
// that is flushed and renamed, so a reader never sees half a file. Processes sharing the folder take turns
// through the folder's lock, so the last write to finish is the file's content.
class JsonSettingsService final : public QObject, public SettingsService {
    Q_OBJECT
public:
    // Creates the folder when missing (throws FileSystemError when it cannot) and loads the file;
    // a damaged file gives an empty store.
    explicit JsonSettingsService(const QString& folder, QObject* parent = nullptr);

    [[nodiscard]] std::optional<QString> getString(const QString& key) const override;
    QFuture<void> setString(const QString& key, const QString& value) override;

    // The text under `key` in the settings file of `folder`, read as the store would read it, without
    // creating or writing anything; nothing when the file, the key or a text value is missing.
    [[nodiscard]] static std::optional<QString> readString(const QString& folder, const QString& key);

    // How long one write waits for another process's write before it fails; the window stays live meanwhile.
    void setLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }

private:
    void writeNext();

    QString folder_;
    QString file_;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    // Writes waiting their turn, oldest first; each persists the map as it is when it runs.
    std::deque<QPromise<void>> pending_;
    std::chrono::milliseconds lockWait_{5000};
    // Set while the oldest pending write waits for the lock.
    std::optional<QDeadlineTimer> lockDeadline_;
};

} // namespace vantrel
