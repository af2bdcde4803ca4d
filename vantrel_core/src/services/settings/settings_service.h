#pragma once

#include <QFuture>
#include <QString>
#include <optional>

namespace vantrel {

// The key/value store behind the user's remembered choices.
class SettingsService {
public:
    virtual ~SettingsService() = default;

    // The text under `key`, or nothing when it is missing or holds another kind of value.
    [[nodiscard]] virtual std::optional<QString> getString(const QString& key) const = 0;

    // Updates the value at once and persists the whole store; the future fails with the write's error.
    virtual QFuture<void> setString(const QString& key, const QString& value) = 0;
};

} // namespace vantrel
