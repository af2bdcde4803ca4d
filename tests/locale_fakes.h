#pragma once

#include "app/app_providers.h"
#include "app/locale/locale_sources.h"

#include <QPromise>
#include <map>
#include <memory>
#include <stdexcept>

namespace testing_support {

// A settings store in memory that counts its writes and can be told to fail them.
class FakeSettings final : public vantrel::SettingsService {
public:
    std::map<QString, QString> values;
    int writes = 0;
    bool failWrites = false;

    [[nodiscard]] std::optional<QString> getString(const QString& key) const override
    {
        const auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }

    QFuture<void> setString(const QString& key, const QString& value) override
    {
        values[key] = value;
        ++writes;
        QPromise<void> promise;
        promise.start();
        if (failWrites) {
            promise.setException(std::make_exception_ptr(std::runtime_error("disk full")));
        }
        promise.finish();
        return promise.future();
    }
};

// The environment variable, installer record and system locale a test chooses; counts installer reads.
class FakeLocaleSources final : public vantrel::LocaleSources {
public:
    std::optional<QString> environment;
    std::optional<QString> installer;
    std::optional<QString> system;
    mutable int installerReads = 0;
    mutable QString installerAppId;

    [[nodiscard]] std::optional<QString> environmentLocale() const override { return environment; }
    [[nodiscard]] std::optional<QString> installerLanguage(const QString& appId) const override
    {
        ++installerReads;
        installerAppId = appId;
        return installer;
    }
    [[nodiscard]] std::optional<QString> systemLocaleName() const override { return system; }
};

// A container as start-up fills it, with the app, settings store and locale sources of the test's choosing.
[[nodiscard]] inline std::unique_ptr<vantrel::ProviderContainer>
makeContainer(const vantrel::AppSpec& app, std::shared_ptr<vantrel::SettingsService> settings,
              std::shared_ptr<vantrel::LocaleSources> sources)
{
    using vantrel::ProviderContainer;
    return std::make_unique<ProviderContainer>(std::vector<ProviderContainer::Override>{
        {vantrel::appSpecProvider, std::make_shared<vantrel::AppSpec>(app)},
        {vantrel::settingsServiceProvider, std::move(settings)},
        {vantrel::localeSourcesProvider, std::move(sources)},
    });
}

} // namespace testing_support
