/*
 * Checks how links are built and opened, and where settings are kept. A feedback link grows from
 * the website of an AppSpec and a locale; tracking then appends the product id, a place and the
 * version. Both openers take their launching function as an argument, so lambdas stand in for the
 * system, and they report through a future that failureOf turns into an optional message. The
 * folder tests pass dataFolder explicit inputs first, then let it read the environment.
 */
#include "analytics/links.h"
#include "analytics/url_opener.h"
#include "app/bootstrap/vantrel_bootstrap.h"
#include "app/data_folder.h"
#include "framework_app.h"
#include "scoped_env.h"
#include "test_support.h"
#include "url_failure.h"

using vantrel::AppSpec;
using vantrel::VantrelLocale;

namespace {

[[nodiscard]] AppSpec siteAt(const QString& website)
{
    AppSpec app = testing_support::frameworkApp();
    app.website = website;
    return app;
}

using testing_support::failureOf;

TEST(FeedbackUrl, IsTheSiteRootForEnglishAndTheLanguageFolderOtherwise)
{
    // No slash, one and three must give the same link, so trailing slashes have to go before the
    // path is joined.
    for (const char* site :
         {"https://vantrel.example", "https://vantrel.example/", "https://vantrel.example///"}) {
        SCOPED_TRACE(site);
        const AppSpec app = siteAt(QString::fromLatin1(site));
        EXPECT_EQ(vantrel::vantrelFeedbackUrl(app, VantrelLocale::en),
                  QStringLiteral("https://vantrel.example/feedback/"));
        EXPECT_EQ(vantrel::vantrelFeedbackUrl(app, VantrelLocale::de),
                  QStringLiteral("https://vantrel.example/de/feedback/"));
    }
}

TEST(TrackedUrl, TheRussianFooterLinkCarriesProductPlaceAndVersion)
{
    const AppSpec app = siteAt(QStringLiteral("https://vantrel.example//"));
    EXPECT_EQ(
        vantrel::vantrelTrackedUrl(app, vantrel::vantrelFeedbackUrl(app, VantrelLocale::ru),
                                   QStringLiteral("footer")),
        QStringLiteral(
            "https://vantrel.example/ru/feedback/?utm_source=sparrow&utm_medium=footer&utm_campaign=v2.3.0"));
}

TEST(TrackedUrl, JoinsAnExistingQueryAndEncodesValuesAsAForm)
{
    const AppSpec app = testing_support::frameworkApp();
    const QString tail = QStringLiteral("utm_source=sparrow&utm_medium=about&utm_campaign=v2.3.0");
    EXPECT_EQ(
        vantrel::vantrelTrackedUrl(app, QStringLiteral("https://a.example/?x=1"), QStringLiteral("about")),
        QStringLiteral("https://a.example/?x=1&") + tail);
    // Any "?" counts, even one in the fragment.
    EXPECT_EQ(
        vantrel::vantrelTrackedUrl(app, QStringLiteral("https://a.example/#q?"), QStringLiteral("about")),
        QStringLiteral("https://a.example/#q?&") + tail);

    AppSpec odd = app;
    // Form encoding turns a space into + and therefore a real + into %2B: 1.0 beta+2 becomes
    // v1.0+beta%2B2. In the place, & and / are escaped, é becomes its two UTF-8 bytes %C3%A9, ~ -
    // . _ stay and * becomes %2A.
    odd.id = QStringLiteral("my app");
    odd.version = QStringLiteral("1.0 beta+2");
    EXPECT_EQ(
        vantrel::vantrelTrackedUrl(odd, QStringLiteral("https://a.example/"), QStringLiteral(u"a&b/é~-._*")),
        QStringLiteral("https://a.example/?utm_source=my+app&utm_medium=a%26b%2F%C3%A9~-._%2A"
                       "&utm_campaign=v1.0+beta%2B2"));
}

TEST(ShellUrlOpener, AcceptsAboveThirtyTwoAndReportsTheShellsCodeOtherwise)
{
    const QString url = QStringLiteral(u"https://vantrel.example/ru/feedback/?q=ё");
    // An empty result stands for a shell function that was not found. ShellExecuteW signals
    // success with values above 32, so 33 and 32 pin both sides of the limit. An empty failure
    // means the future finished without an error.
    const struct {
        std::optional<std::intptr_t> result;
        std::optional<std::string> failure;
    } cases[] = {
        {33, std::nullopt},
        {42, std::nullopt},
        {32, "ShellExecuteW failed for \"https://vantrel.example/ru/feedback/?q=ё\" (code 32)"},
        {2, "ShellExecuteW failed for \"https://vantrel.example/ru/feedback/?q=ё\" (code 2)"},
        {std::nullopt, "ShellExecuteW is not available in shell32.dll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result ? std::to_string(*c.result) : std::string("no function"));
        // Fresh for each case, so an address left over from the previous one cannot satisfy the
        // check below.
        std::u16string passed;
        vantrel::ShellUrlOpener opener([&](std::u16string_view u) {
            passed = u;
            return c.result;
        });
        EXPECT_EQ(failureOf(opener.open(url)), c.failure);
        EXPECT_EQ(passed, url.toStdU16String()); // handed over exactly as built
    }
}

TEST(ShellUrlOpener, PassesOnAnErrorOfTheCallItself)
{
    struct ShellCrash {};
    vantrel::ShellUrlOpener opener(
        [](std::u16string_view) -> std::optional<std::intptr_t> { throw ShellCrash{}; });
    // This call stands outside EXPECT_THROW, so the exception must travel in the future and not
    // escape from open. It keeps its type although ShellCrash has no base class.
    QFuture<void> future = opener.open(QStringLiteral("https://vantrel.example/"));
    EXPECT_THROW(future.waitForFinished(), ShellCrash);
}

TEST(DesktopUrlOpener, FailsClearlyWhenNothingTakesTheAddress)
{
    int launches = 0;
    QUrl launched;
    // Builds an opener whose launcher answers as told. The flag is captured by value because the
    // launcher runs after this lambda has returned, when a reference to its parameter would
    // dangle.
    const auto opener = [&](bool accepted) {
        return vantrel::DesktopUrlOpener([&, accepted](const QUrl& url) {
            ++launches;
            launched = url;
            return accepted;
        });
    };
    EXPECT_EQ(failureOf(opener(true).open(QStringLiteral("https://vantrel.example/de/feedback/"))),
              std::nullopt);
    EXPECT_EQ(launched, QUrl(QStringLiteral("https://vantrel.example/de/feedback/")));
    EXPECT_EQ(failureOf(opener(false).open(QStringLiteral("https://vantrel.example/"))),
              "cannot open \"https://vantrel.example/\": no browser or other program accepted it");
    EXPECT_EQ(launches, 2);
    EXPECT_EQ(failureOf(opener(true).open(QStringLiteral("no address"))),
              "cannot open \"no address\": not a web address");
    // Still 2: text that is no web address is refused before the launcher is asked, even one that
    // would accept it.
    EXPECT_EQ(launches, 2);
}

TEST(SettingsDirectory, JoinsTheOverrideOrTheUsersBaseWithTheMakerAndProduct)
{
    using Style = vantrel::DataFolderInputs::Style;
    // The inputs are path style, override, the user's base folder and the temporary folder. An
    // override gets only the product appended, the others get Vantrel as well. An empty override
    // counts as absent, but an empty base counts as given and does not fall back to the temporary
    // folder. Trailing separators are dropped, yet the root / still gives /ampora.
    const struct {
        const char* story;
        vantrel::DataFolderInputs in;
        const char* out;
    } cases[] = {
        {"override",
         {Style::windows, QStringLiteral("D:\\data"), QStringLiteral("C:\\Users\\a\\AppData\\Roaming"),
          QStringLiteral("C:\\Temp")},
         "D:\\data\\ampora"},
        {"override with trailing separators",
         {Style::windows, QStringLiteral("D:\\data\\\\"), std::nullopt, QStringLiteral("C:\\Temp")},
         "D:\\data\\ampora"},
        {"empty override is ignored",
         {Style::windows, QStringLiteral(""), QStringLiteral("C:\\Users\\a\\AppData\\Roaming"),
          QStringLiteral("C:\\Temp")},
         "C:\\Users\\a\\AppData\\Roaming\\Vantrel\\ampora"},
        {"no APPDATA: the temporary folder",
         {Style::windows, std::nullopt, std::nullopt, QStringLiteral("C:\\Temp\\")},
         "C:\\Temp\\Vantrel\\ampora"},
        {"empty APPDATA gives a relative path",
         {Style::windows, std::nullopt, QStringLiteral(""), QStringLiteral("C:\\Temp")},
         "Vantrel\\ampora"},
        {"Linux: the configuration folder",
         {Style::posix, std::nullopt, QStringLiteral("/home/a/.config"), QStringLiteral("/tmp")},
         "/home/a/.config/Vantrel/ampora"},
        {"Linux: override",
         {Style::posix, QStringLiteral("/srv/data/"), QStringLiteral("/home/a/.config"),
          QStringLiteral("/tmp")},
         "/srv/data/ampora"},
        {"Linux: the root as override",
         {Style::posix, QStringLiteral("/"), std::nullopt, QStringLiteral("/tmp")},
         "/ampora"},
        {"Linux: no configuration folder",
         {Style::posix, std::nullopt, std::nullopt, QStringLiteral("/tmp")},
         "/tmp/Vantrel/ampora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        EXPECT_EQ(vantrel::dataFolder(QStringLiteral("ampora"), c.in), QString::fromUtf8(c.out));
    }
}

TEST(SettingsDirectory, ThisProcessHonoursTheOverrideAndOtherwiseUsesTheConfigurationFolder)
{
    const testing_support::ScopedEnv config("XDG_CONFIG_HOME", "/nonexistent/home/config");
    {
        const testing_support::ScopedEnv dataDir("VANTREL_DATA_DIR", "/srv/vantrel");
        EXPECT_EQ(vantrel::dataFolder(QStringLiteral("ampora")), QStringLiteral("/srv/vantrel/ampora"));
    }
    // An empty variable counts as no override. The result changes within one process, so
    // dataFolder must look at the environment again on each call.
    const testing_support::ScopedEnv dataDir("VANTREL_DATA_DIR", "");
    EXPECT_EQ(vantrel::dataFolder(QStringLiteral("ampora")),
              QStringLiteral("/nonexistent/home/config/Vantrel/ampora"));
}

} // namespace
