/*
 * Checks how a ProviderContainer finds a provider's value: from an override when it has one, else
 * by running the provider's factory on first use. The providers tried here are two start-up ones
 * that throw until overridden, one that reads another provider, and one that counts its own runs.
 */
#include "app/app_providers.h"
#include "services/settings/json_settings_service.h"
#include "test_support.h"

#include <QTemporaryDir>

using namespace vantrel;

namespace {

// Lives as long as the process, so the test that counts sets it to zero first.
int created = 0;

const Provider<int> countedProvider{[](ProviderContainer&) {
    ++created;
    return std::make_shared<int>(42);
}};

const Provider<QString> dependentProvider{[](ProviderContainer& c) {
    // Reads through the container passed in, so the answer follows that container's overrides: the
    // name "Ampora" gives "Ampora!".
    return std::make_shared<QString>(c.read(appSpecProvider).name + QStringLiteral("!"));
}};

TEST(ProviderContainer, StartUpProvidersFailUntilOverridden)
{
    ProviderContainer bare;
    try {
        (void)bare.read(appSpecProvider);
        ADD_FAILURE();
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "appSpecProvider must be overridden by VantrelBootstrap.run");
    }
    try {
        (void)bare.read(settingsServiceProvider);
        ADD_FAILURE();
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "settingsServiceProvider must be overridden by VantrelBootstrap.run");
    }
    // A dependent provider passes the failure on, and is not kept as failed.
    EXPECT_THROW((void)bare.read(dependentProvider), NotImplementedError);
}

TEST(ProviderContainer, OverridesAnswerAtOnceAndOthersAreCreatedOnceOnFirstUse)
{
    // Declared before the service and the container, so the folder is removed after both are gone.
    QTemporaryDir dir;
    auto settings = std::make_shared<JsonSettingsService>(dir.path());
    ProviderContainer container({
        {appSpecProvider, std::make_shared<AppSpec>(AppSpec{.id = QStringLiteral("ampora"),
                                                            .name = QStringLiteral("Ampora"),
                                                            .version = {},
                                                            .company = {},
                                                            .website = {},
                                                            .windowSize = {},
                                                            .minimumWindowSize = {}})},
        {settingsServiceProvider, std::shared_ptr<SettingsService>(settings)},
    });
    // Equal addresses: the override itself is handed out, not a copy.
    EXPECT_EQ(&container.read(settingsServiceProvider), settings.get());
    EXPECT_EQ(container.read(dependentProvider), QStringLiteral("Ampora!"));

    created = 0;
    EXPECT_EQ(container.read(countedProvider), 42);
    EXPECT_EQ(container.get(countedProvider), container.get(countedProvider));
    // One read and two calls of get share a single run of the factory.
    EXPECT_EQ(created, 1);
}

} // namespace
