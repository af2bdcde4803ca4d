/*
 * Gathers the language hints of the running system: an environment variable, the installer's
 * record and the user's locale name. Each comes back as raw text or nothing; recognising a
 * language in it is left to the caller.
 */
#include "app/locale/locale_sources.h"

#include "app/locale/user_locale_name.h"
#include "platform/installer_language/installer_language.h"

namespace vantrel {
namespace {

class SystemLocaleSources final : public LocaleSources {
public:
    [[nodiscard]] std::optional<QString> environmentLocale() const override
    {
        // A variable that is set but empty gives an empty text, not nothing; parseLocale takes
        // both as no language.
        if (!qEnvironmentVariableIsSet("VANTREL_LOCALE")) {
            return std::nullopt;
        }
        return qEnvironmentVariable("VANTREL_LOCALE");
    }

    [[nodiscard]] std::optional<QString> installerLanguage(const QString& appId) const override
    {
        const auto text = readInstallerLanguage(appId.toStdU16String());
        return text ? std::optional(QString::fromStdU16String(*text)) : std::nullopt;
    }

    [[nodiscard]] std::optional<QString> systemLocaleName() const override
    {
        const auto name = userLocaleName();
        return name ? std::optional(QString::fromStdU16String(*name)) : std::nullopt;
    }
};

} // namespace

std::shared_ptr<LocaleSources> makeSystemLocaleSources()
{
    return std::make_shared<SystemLocaleSources>();
}

// The lambda captures nothing, because Provider keeps its factory as a plain function pointer.
const Provider<LocaleSources> localeSourcesProvider{
    [](ProviderContainer&) { return makeSystemLocaleSources(); }};

} // namespace vantrel
