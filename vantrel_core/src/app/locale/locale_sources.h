#pragma once

#include "app/provider_container.h"

#include <QString>
#include <memory>
#include <optional>

namespace vantrel {

// What the language choice consults outside the settings store; replaced in tests.
class LocaleSources {
public:
    virtual ~LocaleSources() = default;

    // VANTREL_LOCALE as it is set, or nothing when it is not set.
    [[nodiscard]] virtual std::optional<QString> environmentLocale() const = 0;
    // What the installer of product `appId` recorded; nothing where there is no such record.
    [[nodiscard]] virtual std::optional<QString> installerLanguage(const QString& appId) const = 0;
    // The current user's locale name, unchanged.
    [[nodiscard]] virtual std::optional<QString> systemLocaleName() const = 0;
};

// The sources of this process and machine.
[[nodiscard]] std::shared_ptr<LocaleSources> makeSystemLocaleSources();

extern const Provider<LocaleSources> localeSourcesProvider;

} // namespace vantrel
