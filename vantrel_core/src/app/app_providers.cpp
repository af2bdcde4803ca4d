/*
 * Defines two providers whose factories only throw, so using one without an override fails with
 * its name in the message instead of yielding a default.
 */
#include "app/app_providers.h"

namespace vantrel {

const Provider<AppSpec> appSpecProvider{[](ProviderContainer&) -> std::shared_ptr<AppSpec> {
    throw NotImplementedError("appSpecProvider must be overridden by VantrelBootstrap.run");
}};

const Provider<SettingsService> settingsServiceProvider{
    [](ProviderContainer&) -> std::shared_ptr<SettingsService> {
        throw NotImplementedError("settingsServiceProvider must be overridden by VantrelBootstrap.run");
    }};

} // namespace vantrel
