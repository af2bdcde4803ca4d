/*
 * Checks how the interface language is chosen, stored, changed and passed on to Qt. Up to four
 * texts compete: environment, stored setting, installer and system; parseLocale reads one of them,
 * resolveLocale ranks them, and the controller applies the ranking at start and stores a language
 * if none was stored. Tests with FakeSettings look at the decision and the number of writes, while
 * LocaleOnDisk repeats starts on a real settings file, where writes are queued and need the event
 * loop. The last tests cover the registry text from which an installer language is read.
 */
#include "app/locale/qt_translations.h"
#include "app/locale/vantrel_locale.h"
#include "app/locale/vantrel_locale_controller.h"
#include "framework_app.h"
#include "locale_fakes.h"
#include "platform/installer_language/installer_language.h"
#include "services/settings/json_settings_service.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

using testing_support::FakeLocaleSources;
using testing_support::FakeSettings;
using vantrel::VantrelLocale;
using vantrel::VantrelLocaleController;

namespace {

using Text = std::optional<QString>;

// An empty literal gives an empty text, not a missing one. The tables below need both, since a
// source can answer with nothing in it or not answer at all.
[[nodiscard]] Text text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Comparing names instead of enum values makes a failed check print a readable code; "nothing"
// stands for an unrecognised language.
[[nodiscard]] std::string name(std::optional<VantrelLocale> l)
{
    return l ? vantrel::localeCode(*l).toStdString() : std::string("nothing");
}

TEST(ParseLocale, RecognisesTheHeadBeforeTheFirstSeparator)
{
    // Blanks around the text are dropped, including a tab and the wide space U+3000, and case is
    // ignored. The head ends at the first of - _ . or @, so fr_FR.UTF-8@euro gives fr. The full
    // words English and Russian are accepted as heads, but german and eng are not. An empty head,
    // as in -ru or .UTF-8, recognises nothing.
    const struct {
        Text in;
        std::optional<VantrelLocale> out;
    } cases[] = {
        {text(u"pt-BR"), VantrelLocale::pt},
        {text(u"pt_BR"), VantrelLocale::pt},
        {text(u"zh_Hans"), VantrelLocale::zh},
        {text(u"zh-Hant-TW"), VantrelLocale::zh},
        {text(u" RU "), VantrelLocale::ru},
        {text(u"\u3000ko\t"), VantrelLocale::ko},
        {text(u"English_United States.1252"), VantrelLocale::en},
        {text(u"RUSSIAN"), VantrelLocale::ru},
        {text(u"de_DE.UTF-8"), VantrelLocale::de},
        {text(u"de.UTF-8"), VantrelLocale::de},
        {text(u"de@euro"), VantrelLocale::de},
        {text(u"fr_FR.UTF-8@euro"), VantrelLocale::fr},
        {text(u"ja.JP"), VantrelLocale::ja},
        {text(u".UTF-8"), std::nullopt},
        {text(u"@euro"), std::nullopt},
        {text(u"id"), VantrelLocale::id},
        {text(u"german"), std::nullopt},
        {text(u"uk-UA"), std::nullopt},
        {text(u"eng"), std::nullopt},
        {text(u"-ru"), std::nullopt},
        {text(u"C"), std::nullopt},
        {text(u""), std::nullopt},
        {text(u"  "), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in ? c.in->toStdString() : std::string("(none)"));
        EXPECT_EQ(name(vantrel::parseLocale(c.in)), name(c.out));
    }
}

TEST(ResolveLocale, TakesEnvironmentThenStoredThenInstallerThenSystem)
{
    // A source that is missing, empty or unrecognised passes the decision on: with xx in the
    // environment the stored de wins, and with xx stored the installer's ru does. English is the
    // answer when no source is recognised.
    const struct {
        Text environment, installer, stored, system;
        VantrelLocale out;
    } cases[] = {
        {text(u"ja"), text(u"ru"), text(u"de"), text(u"fr_FR"), VantrelLocale::ja},
        // The stored choice outranks the installer although it comes later in the argument list.
        {std::nullopt, text(u"ru"), text(u"de"), text(u"fr_FR"), VantrelLocale::de},
        {text(u"xx"), text(u"ru"), text(u"de"), text(u"fr_FR"), VantrelLocale::de},
        {std::nullopt, text(u"ru"), text(u"xx"), text(u"fr_FR"), VantrelLocale::ru},
        {std::nullopt, std::nullopt, std::nullopt, text(u"fr_FR"), VantrelLocale::fr},
        {text(u""), text(u""), text(u""), text(u"uk_UA"), VantrelLocale::en},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, VantrelLocale::en},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(name(vantrel::resolveLocale(c.environment, c.installer, c.stored, c.system)), name(c.out));
    }
}

TEST(LocaleController, DecidesTheFirstStateFromEverySourceInTurn)
{
    // The installer is read only when nothing is stored, and this holds for unrecognised text too:
    // with xx stored, its ru is not consulted and the system's fr decides, unlike in resolveLocale
    // alone. The environment affects the running language but not what is stored: ja with
    // installer ru runs in Japanese and stores ru.
    const struct {
        const char* story;
        Text environment, installer, stored, system;
        VantrelLocale locale;
        Text storedAfter;
        bool readsInstaller;
    } cases[] = {
        {"first start: the installer's language wins over the system's and is stored", std::nullopt,
         text(u"ru"), std::nullopt, text(u"de-DE"), VantrelLocale::ru, text(u"ru"), true},
        {"first start with nothing recognisable: English, stored", std::nullopt, std::nullopt, std::nullopt,
         text(u"uk-UA"), VantrelLocale::en, text(u"en"), true},
        {"the variable wins for this run without being stored", text(u"ja"), text(u"ru"), text(u"de"),
         text(u"fr-FR"), VantrelLocale::ja, text(u"de"), false},
        {"an unrecognised variable leaves the stored choice to decide", text(u"xx"), text(u"ru"), text(u"de"),
         text(u"fr-FR"), VantrelLocale::de, text(u"de"), false},
        {"the variable on a first start is used, and what the start finds without it is stored", text(u"ja"),
         text(u"ru"), std::nullopt, text(u"fr-FR"), VantrelLocale::ja, text(u"ru"), true},
        {"the variable on a first start with nothing else: English is stored", text(u"ja"), std::nullopt,
         std::nullopt, text(u"C"), VantrelLocale::ja, text(u"en"), true},
        {"a stored text with spaces and capitals is recognised and left alone", std::nullopt, text(u"ru"),
         text(u" PT-br "), text(u"fr-FR"), VantrelLocale::pt, text(u" PT-br "), false},
        {"an unrecognised stored text still counts as stored", std::nullopt, text(u"ru"), text(u"xx"),
         text(u"fr-FR"), VantrelLocale::fr, text(u"xx"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        auto settings = std::make_shared<FakeSettings>();
        if (c.stored) {
            settings->values[QStringLiteral("locale")] = *c.stored;
        }
        auto sources = std::make_shared<FakeLocaleSources>();
        sources->environment = c.environment;
        sources->installer = c.installer;
        sources->system = c.system;
        auto container = testing_support::makeContainer(testing_support::frameworkApp(), settings, sources);

        EXPECT_EQ(name(container->read(vantrel::vantrelLocaleProvider).locale()), name(c.locale));
        EXPECT_EQ(settings->getString(QStringLiteral("locale")), c.storedAfter);
        // A first start writes exactly once; an existing value is not rewritten, not even to tidy
        // its blanks or capitals.
        EXPECT_EQ(settings->writes, c.stored ? 0 : 1);
        EXPECT_EQ(sources->installerReads, c.readsInstaller ? 1 : 0);
        if (c.readsInstaller) {
            EXPECT_EQ(sources->installerAppId, testing_support::frameworkApp().id);
        }
    }
}

// A settings folder on disk, so that starts can be repeated the way the program repeats them.
class LocaleOnDisk : public ::testing::Test {
protected:
    // Each start gets a new container and a new settings service on the same folder, so a choice
    // can pass from one start to the next only through the file. The sources are shared, which
    // lets a test change their answers in between.
    [[nodiscard]] std::unique_ptr<vantrel::ProviderContainer> start()
    {
        return testing_support::makeContainer(testing_support::frameworkApp(),
                                              std::make_shared<vantrel::JsonSettingsService>(dir_.path()),
                                              sources_);
    }

    // Lets queued writes finish.
    static void settle(QFuture<void> future = {})
    {
        // Queued writes complete through this thread's event loop, so simply blocking on the
        // future could wait forever. A default-constructed future already counts as finished and
        // skips the loop.
        while (!future.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        // For a call without a future this single pass is what runs the queued work.
        QCoreApplication::processEvents();
    }

    // The check is an EXPECT because ASSERT needs a function returning void. If the file cannot be
    // opened, the empty text makes parse throw, which also fails the test.
    [[nodiscard]] nlohmann::json file() const
    {
        QFile f(dir_.filePath(QStringLiteral("settings.json")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return nlohmann::json::parse(f.readAll().toStdString());
    }

    QTemporaryDir dir_;
    std::shared_ptr<FakeLocaleSources> sources_ = std::make_shared<FakeLocaleSources>();
};

TEST_F(LocaleOnDisk, TheStoredChoiceDecidesLaterStartsAndTheRegistryIsNotReadAgain)
{
    sources_->installer = QStringLiteral("ru");
    sources_->system = QStringLiteral("de-DE");
    {
        const auto firstRun = start();
        EXPECT_EQ(firstRun->read(vantrel::vantrelLocaleProvider).locale(), VantrelLocale::ru);
        settle();
    }
    EXPECT_EQ(file()["locale"], "ru");

    // A different installer answer and a cleared counter: Russian can now come only from the file.
    sources_->installer = QStringLiteral("ko");
    sources_->installerReads = 0;
    EXPECT_EQ(start()->read(vantrel::vantrelLocaleProvider).locale(), VantrelLocale::ru);
    EXPECT_EQ(sources_->installerReads, 0);
}

TEST_F(LocaleOnDisk, AStoredValueThatIsNotTextCountsAsNothingStoredAndIsReplaced)
{
    // Must be in place before start, because the controller decides its first state from the file.
    testing_support::writeFile(dir_.filePath(QStringLiteral("settings.json")),
                               testing_support::readData("settings_locale_number.json"));
    sources_->installer = QStringLiteral("sv");
    const auto container = start();
    EXPECT_EQ(container->read(vantrel::vantrelLocaleProvider).locale(), VantrelLocale::sv);
    settle();
    EXPECT_EQ(sources_->installerReads, 1);
    EXPECT_EQ(file()["locale"], "sv");
    // Replacing the locale must leave the other settings in the file as they were.
    EXPECT_EQ(file()["themeMode"], "dark");
}

TEST_F(LocaleOnDisk, ChoosingALanguageChangesItAtOnceAndStoresItAfterTheFirstRunStore)
{
    sources_->system = QStringLiteral("uk-UA");
    auto container = start();
    auto& controller = container->read(vantrel::vantrelLocaleProvider);
    int changes = 0;
    QObject::connect(&controller, &VantrelLocaleController::localeChanged, [&] { ++changes; });

    // Issued before the first-run store of "en" has been written; it must still end up on disk last.
    QFuture<void> written = controller.set(VantrelLocale::ko);
    EXPECT_EQ(controller.locale(), VantrelLocale::ko);
    EXPECT_EQ(controller.localeName(), QStringLiteral("ko"));
    EXPECT_EQ(changes, 1);
    // The language has changed already, but the write still waits for the event loop; settle then
    // lets both stores run in order, "en" before "ko".
    EXPECT_FALSE(written.isFinished());
    settle(written);
    EXPECT_NO_THROW(written.waitForFinished());
    EXPECT_EQ(file()["locale"], "ko");

    // The same language again: written again, nothing to see.
    QFile::remove(dir_.filePath(QStringLiteral("settings.json")));
    settle(controller.set(VantrelLocale::ko));
    EXPECT_EQ(changes, 1);
    // The file was removed just before, so finding ko here proves that a write took place although
    // the language did not change.
    EXPECT_EQ(file()["locale"], "ko");
}

TEST(LocaleController, AFailedWriteFailsTheChoiceButKeepsTheLanguage)
{
    auto settings = std::make_shared<FakeSettings>();
    // With a language stored there is no first-run write, so the only write that can fail is the
    // one made by set.
    settings->values[QStringLiteral("locale")] = QStringLiteral("de");
    auto container = testing_support::makeContainer(testing_support::frameworkApp(), settings,
                                                    std::make_shared<FakeLocaleSources>());
    auto& controller = container->read(vantrel::vantrelLocaleProvider);

    settings->failWrites = true;
    QFuture<void> written = controller.set(VantrelLocale::it);
    EXPECT_EQ(controller.locale(), VantrelLocale::it);
    // Waiting on the future rethrows the stored exception; reaching FAIL means the write ended
    // without one.
    try {
        written.waitForFinished();
        FAIL() << "the write's failure was lost";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "disk full");
    }
}

TEST(LocaleController, TheMenuChangesTheLanguageByCodeAndIgnoresUnknownCodes)
{
    auto settings = std::make_shared<FakeSettings>();
    settings->values[QStringLiteral("locale")] = QStringLiteral("de");
    auto container = testing_support::makeContainer(testing_support::frameworkApp(), settings,
                                                    std::make_shared<FakeLocaleSources>());
    auto& controller = container->read(vantrel::vantrelLocaleProvider);

    // Codes must match exactly here: PL is ignored, although parseLocale would accept capitals. An
    // ignored code changes neither the language nor the settings.
    controller.startSet(QStringLiteral("xx"));
    controller.startSet(QStringLiteral("PL"));
    EXPECT_EQ(controller.locale(), VantrelLocale::de);
    EXPECT_EQ(settings->writes, 0);
    controller.startSet(QStringLiteral("pl"));
    EXPECT_EQ(controller.locale(), VantrelLocale::pl);
    EXPECT_EQ(settings->getString(QStringLiteral("locale")), QStringLiteral("pl"));

    const QVariantList languages = VantrelLocaleController::languages();
    ASSERT_EQ(languages.size(), 16);
    EXPECT_EQ(languages[3].toMap()[QStringLiteral("nativeName")].toString(), QStringLiteral(u"Čeština"));
    EXPECT_EQ(languages[15].toMap()[QStringLiteral("code")].toString(), QStringLiteral("ko"));
}

// Qt's own words follow the interface language: the buttons it draws in its dialogs, and the dates they show.
TEST(QtTranslations, QtsOwnWordsAndDatesFollowTheInterfaceLanguage)
{
    auto settings = std::make_shared<FakeSettings>();
    settings->values[QStringLiteral("locale")] = QStringLiteral("de");
    auto container = testing_support::makeContainer(testing_support::frameworkApp(), settings,
                                                    std::make_shared<FakeLocaleSources>());
    auto& controller = container->read(vantrel::vantrelLocaleProvider);
    // The default locale belongs to the whole process. This copy is put back at the end so that
    // later tests do not run with the language chosen here.
    const QLocale before;
    {
        const vantrel::QtTranslations qtWords(controller);
        // Looks the word up on each call, so it shows the translation installed at that moment.
        // Without one, translate returns the source text, "Cancel".
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"))
            << "no catalogue in " << vantrel::QtTranslations::folder().toStdString();
        EXPECT_EQ(QLocale().language(), QLocale::German);
        controller.startSet(QStringLiteral("ja"));
        EXPECT_EQ(cancel(), QStringLiteral(u"キャンセル"));
        // A language Qt has no words for keeps Qt's English, and its own dates.
        controller.startSet(QStringLiteral("id"));
        // The Japanese catalogue must be gone by now, or its word would still appear.
        EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
        EXPECT_EQ(QLocale().language(), QLocale::Indonesian);
        controller.startSet(QStringLiteral("en"));
        EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    }
    QLocale::setDefault(before);
}

TEST(InstallerLanguage, ReadsTheRegistryTextAsTheBufferHoldsIt)
{
    const std::u16string sixtyThree(63, u'a');
    // The size counts bytes, two per unit, while the buffer length passed below counts units: ru
    // and its NUL are 3 units, or 6 bytes. Text ends at the first NUL, so ab, NUL, cd gives ab,
    // and blanks around it are dropped. A size of 1 or 0 holds no whole unit and gives no result.
    // The buffers state their length because a plain literal would stop at the first NUL.
    const struct {
        std::u16string buffer;
        std::uint32_t size;
        std::optional<std::u16string> out;
    } cases[] = {
        {std::u16string(u"ru\0", 3), 6, u"ru"},
        {std::u16string(u" de \0", 5), 10, u"de"},
        // Only the terminating NUL: an empty text, which still counts as a result.
        {std::u16string(u"\0", 1), 2, u""},
        {std::u16string(u"\0", 1), 1, std::nullopt},
        {std::u16string(u"\0", 1), 0, std::nullopt},
        {std::u16string(u"ab\0cd\0", 6), 12, u"ab"},
        // 63 characters and the NUL fill the 128 bytes exactly.
        {sixtyThree + u'\0', 128, sixtyThree},
        // An odd count keeps whole units only.
        {std::u16string(u"en\0", 3), 5, u"en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size));
        EXPECT_EQ(vantrel::registryText(c.buffer.data(), c.buffer.size(), c.size), c.out);
    }
}

TEST(InstallerLanguage, AsksTheMachineOnlyWhenTheUserHasNothing)
{
    using vantrel::RegistryRoot;
    const struct {
        // An empty text from the user's root is still an answer and ends the search after one
        // read; only a missing value leads on to the machine.
        std::optional<std::u16string> user, machine, out;
        int reads;
    } cases[] = {
        {u"ru", u"de", u"ru", 1},
        {std::nullopt, u"de", u"de", 2},
        {u"", u"de", u"", 1},
        {std::nullopt, std::nullopt, std::nullopt, 2},
    };
    for (const auto& c : cases) {
        int reads = 0;
        const auto out = vantrel::firstRegistryText([&](RegistryRoot root) {
            ++reads;
            return root == RegistryRoot::currentUser ? c.user : c.machine;
        });
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(reads, c.reads);
    }
}

} // namespace
