/*
 * Answers reads from an in-memory hash and hands each write back as an already finished future, so
 * a caller can treat it like a store that writes later.
 */
#include "services/settings/memory_settings_service.h"

#include <QPromise>

namespace vantrel {

std::optional<QString> MemorySettingsService::getString(const QString& key) const
{
    const auto it = values_.constFind(key);
    if (it == values_.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

QFuture<void> MemorySettingsService::setString(const QString& key, const QString& value)
{
    values_.insert(key, value);
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

} // namespace vantrel
