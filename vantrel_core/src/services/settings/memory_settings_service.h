#pragma once

#include "services/settings/settings_service.h"

#include <QHash>

namespace vantrel {

// Settings kept for this run only, when there is nowhere to write them; every write completes at once.
class MemorySettingsService final : public SettingsService {
public:
    [[nodiscard]] std::optional<QString> getString(const QString& key) const override;
    QFuture<void> setString(const QString& key, const QString& value) override;

private:
    QHash<QString, QString> values_;
};

} // namespace vantrel
