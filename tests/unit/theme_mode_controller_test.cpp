/*
 * Checks how the theme mode is read from the settings, changed by setting or toggling, and written
 * back. A controller comes out of a provider container whose settings service is replaced: by the
 * JSON service on a temporary folder where the file matters, or by a fake whose writes can fail.
 * The mode changes at once, while the write ends later through a future, so tests check the mode
 * right after the call and the stored value once the future has finished.
 */
#include "app/app_providers.h"
#include "app/theme_mode/theme_mode_controller.h"
#include "locale_fakes.h"
#include "message_capture.h"
#include "services/settings/json_settings_service.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

using vantrel::ThemeMode;
using vantrel::ThemeModeController;

namespace {

// The controller is read from this container and handed out by reference, so the container must be
// kept as long as the controller is used.
[[nodiscard]] std::unique_ptr<vantrel::ProviderContainer>
containerWith(std::shared_ptr<vantrel::SettingsService> settings)
{
    using vantrel::ProviderContainer;
    return std::make_unique<ProviderContainer>(std::vector<ProviderContainer::Override>{
        {vantrel::settingsServiceProvider, std::move(settings)},
    });
}

// Runs the event loop until `future` is done.
void settle(const QFuture<void>& future)
{
    while (!future.isFinished()) {
        // Handles events for up to 10 ms a round, since a write may need this thread's event loop
        // to finish. There is no time limit: a future that does not finish keeps the test here.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

class ThemeModeOnDisk : public ::testing::Test {
protected:
    [[nodiscard]] QString file() const { return dir_.filePath(QStringLiteral("settings.json")); }

    // A new service and container on the same folder act as a restart of the program: nothing but
    // the file carries over.
    [[nodiscard]] std::unique_ptr<vantrel::ProviderContainer> start()
    {
        return containerWith(std::make_shared<vantrel::JsonSettingsService>(dir_.path()));
    }

    [[nodiscard]] nlohmann::json stored() const
    {
        QFile f(file());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Read from disk again on each call, past the service; text that is not JSON throws and
        // fails the test.
        return nlohmann::json::parse(f.readAll().toStdString());
    }

    QTemporaryDir dir_;
};

TEST_F(ThemeModeOnDisk, TheStoredNameDecidesOnlyWhenItIsExactlyLightOrDark)
{
    const struct {
        const char* story;
        // An empty optional means that no file is created, which is a different case from a file
        // without the entry.
        std::optional<QByteArray> file;
        ThemeMode mode;
    } cases[] = {
        {"no settings file", std::nullopt, ThemeMode::system},
        {"no entry", "{\"locale\": \"de\"}", ThemeMode::system},
        {"light", "{\"themeMode\": \"light\"}", ThemeMode::light},
        {"dark", "{\"themeMode\": \"dark\"}", ThemeMode::dark},
        {"Dark", "{\"themeMode\": \"Dark\"}", ThemeMode::system},
        {"LIGHT", "{\"themeMode\": \"LIGHT\"}", ThemeMode::system},
        {"dark with a space", "{\"themeMode\": \"dark \"}", ThemeMode::system},
        {"system", "{\"themeMode\": \"system\"}", ThemeMode::system},
        {"another word", "{\"themeMode\": \"night\"}", ThemeMode::system},
        {"a number", "{\"themeMode\": 2}", ThemeMode::system},
        {"a list holding the name", "{\"themeMode\": [\"dark\"]}", ThemeMode::system},
        {"null", "{\"themeMode\": null}", ThemeMode::system},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // The cases share one folder, so the previous case's file has to go before the new
        // container reads it.
        QFile::remove(file());
        if (c.file) {
            testing_support::writeFile(file(), *c.file);
        }
        const auto container = start();
        const ThemeModeController& controller = container->read(vantrel::themeModeProvider);
        EXPECT_EQ(controller.modeName(), vantrel::themeModeName(c.mode));
        // Reading never writes.
        EXPECT_EQ(QFile::exists(file()), c.file.has_value());
    }
}

TEST_F(ThemeModeOnDisk, ThreeQuickPressesFromSystemPassLightAndDarkAndLeaveSystemInTheFile)
{
    testing_support::writeFile(file(), "{\"locale\": \"fr\", \"themeMode\": \"system\"}");
    const auto container = start();
    ThemeModeController& controller = container->read(vantrel::themeModeProvider);
    QStringList seen;
    // The slot asks the controller for its name during the signal, so the new mode must already be
    // in place when it is sent.
    QObject::connect(&controller, &ThemeModeController::modeChanged,
                     [&] { seen.append(controller.modeName()); });

    // Pressed without waiting, as a user may: each press already sees the previous one's mode.
    const QFuture<void> first = controller.toggle();
    const QFuture<void> second = controller.toggle();
    const QFuture<void> third = controller.toggle();
    // Checked before any event is processed: system, light, dark and back to system, all within
    // the calls themselves.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("system")}));
    EXPECT_EQ(controller.mode(), ThemeMode::system);
    for (const auto& f : {first, second, third}) {
        settle(f);
        // settle just waits; waitForFinished is what rethrows a stored exception. It needs a
        // non-const future, hence the copy, which shares the same state.
        EXPECT_NO_THROW(QFuture<void>(f).waitForFinished());
    }
    // Three writes were under way at once, and the last press must be the one that stays in the
    // file, with the locale entry untouched.
    EXPECT_EQ(stored()["themeMode"], "system");
    EXPECT_EQ(stored()["locale"], "fr");

    // The next start reads what the last press stored.
    settle(controller.set(ThemeMode::dark));
    // The temporary container lasts until the end of this statement, so the mode is read within
    // it.
    EXPECT_EQ(start()->read(vantrel::themeModeProvider).mode(), ThemeMode::dark);
}

TEST(ThemeModeController, AFailedWriteKeepsTheNewModeAndFailsTheChange)
{
    auto settings = std::make_shared<testing_support::FakeSettings>();
    const auto container = containerWith(settings);
    ThemeModeController& controller = container->read(vantrel::themeModeProvider);
    // Set after the controller was read, so that only writes from here on fail.
    settings->failWrites = true;

    QFuture<void> written = controller.set(ThemeMode::dark);
    // The mode holds before the write's outcome is known, and the failure below does not take it
    // back.
    EXPECT_EQ(controller.mode(), ThemeMode::dark);
    try {
        written.waitForFinished();
        FAIL() << "the write's failure was lost";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "disk full");
    }

    // The button does not wait, and its failure goes to the log, not to the user.
    testing_support::MessageCapture messages;
    controller.startToggle();
    // Stops after three rounds, so a message that does not come fails the size check below and
    // does not hang the test.
    for (int i = 0; i < 3 && messages.messages().isEmpty(); ++i) {
        QCoreApplication::processEvents();
    }
    // One step on from dark, which shows that the failed write above did not reset the mode.
    EXPECT_EQ(controller.mode(), ThemeMode::system);
    EXPECT_EQ(settings->getString(QStringLiteral("themeMode")), QStringLiteral("system"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].contains(QStringLiteral("disk full")));
}

} // namespace
