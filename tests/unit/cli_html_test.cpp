/*
 * Checks the battery page that --html writes: how the option is parsed, what the page holds and
 * what happens to the file it names. The runs go through runCli() against a made-up sysfs tree, so
 * the result does not depend on the battery of the machine running the tests. CliHtmlRun holds
 * such a tree, a temporary folder for the pages and two streams that gather what the program
 * prints and are not emptied between runs. The status is 0 for a page written and 1 when the root
 * cannot be read or the file cannot be written.
 */
#include "cli/cli.h"
#include "cli/cli_options.h"
#include "scoped_env.h"
#include "sysfs_tree.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sstream>

using namespace ampora::cli;
using namespace ampora::formats;
using namespace ampora::reports;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing_support::SysfsTree;

namespace {

[[nodiscard]] QStringList args(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* a : list) {
        out << QString::fromUtf8(a);
    }
    return out;
}

TEST(CliHtml, TakesAFileAndRefusesWhatDoesNotGoWithIt)
{
    struct Case {
        // The braces of cases keep the array behind each list alive as long as cases itself. In a
        // std::vector the copied lists would point to arrays that are gone.
        std::initializer_list<const char*> arguments;
        // Each case sets exactly one of file and error, and the loop picks its branch by file.
        const char* file;  // when accepted
        const char* error; // when refused
    };
    const Case cases[] = {
        {{"--html", "page.html"}, "page.html", nullptr},
        {{"--html=page.html", "--sysfs-root", "samples/x"}, "page.html", nullptr},
        {{"--html", "-"}, "-", nullptr},
        {{"--html"}, nullptr, "--html needs a file"},
        {{"--html="}, nullptr, "--html needs a file"},
        {{"--html", "page.html", "--json"},
         nullptr,
         "--html writes a page; it cannot be used with --json or --csv"},
        {{"--html", "page.html", "report.xml"},
         nullptr,
         "--html describes this PC; it takes no report files"},
    };
    for (const Case& c : cases) {
        const QStringList arguments = args(c.arguments);
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const auto parsed = parseCliArguments(arguments);
        if (c.file) {
            ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed));
            EXPECT_EQ(std::get<CliOptions>(parsed).htmlFile, QString::fromUtf8(c.file));
        } else {
            ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
            EXPECT_EQ(std::get<UsageError>(parsed).message, QString::fromUtf8(c.error));
        }
    }
}

class CliHtmlRun : public ::testing::Test {
protected:
    // The angle brackets show whether the page escapes the name. sysfs gives energy in µWh: 53.19
    // of 57 Wh is 93.3 %, hence the health of 93 and the wear of 6.7 % expected below.
    CliHtmlRun()
    {
        tree.product("Lumentra <14>");
        tree.supply("BAT0",
                    {{"type", "Battery"}, {"energy_full_design", "57000000"}, {"energy_full", "53190000"}});
    }

    // The root is added to every run, so a test names only the options it is about.
    int run(const QStringList& arguments)
    {
        return runCli(arguments + QStringList{QStringLiteral("--sysfs-root"), tree.root()}, out, err);
    }

    SysfsTree tree;
    QTemporaryDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CliHtmlRun, WritesThePageOfTheGivenRoot)
{
    const QString file = dir.filePath(QStringLiteral("page.html"));
    EXPECT_EQ(run({QStringLiteral("--html"), file}), 0);
    EXPECT_EQ(out.str(), "");
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const std::string html = page.readAll().toStdString();
    EXPECT_THAT(html, StartsWith("<!DOCTYPE html>"));
    EXPECT_THAT(html, HasSubstr("<h1>Lumentra &lt;14&gt;</h1>"));
    // The text stops after 93, so the check does not fix how the number goes on.
    EXPECT_THAT(html, HasSubstr("<span class=\"health\">93"));
}

TEST_F(CliHtmlRun, WritesToStandardOutputForADashInTheInterfaceLanguage)
{
    const testing_support::ScopedEnv german("VANTREL_LOCALE", "de");
    EXPECT_EQ(run({QStringLiteral("--html"), QStringLiteral("-")}), 0);
    EXPECT_THAT(out.str(), StartsWith("<!DOCTYPE html>"));
    EXPECT_THAT(out.str(), HasSubstr("<html lang=\"de\">"));
    EXPECT_THAT(out.str(), HasSubstr("<h1>Lumentra &lt;14&gt;</h1>"));
    EXPECT_THAT(out.str(), HasSubstr("<th>Designkapazität</th>"));
    EXPECT_THAT(out.str(), HasSubstr("Verschleiß 6,7\u00A0%"));
}

TEST_F(CliHtmlRun, SaysWhyWhenTheFileCannotBeWritten)
{
    // The folder named missing does not exist, and the run must not create it.
    const QString file = dir.filePath(QStringLiteral("missing/page.html"));
    EXPECT_EQ(run({QStringLiteral("--html"), file}), 1);
    // What follows the colon is the reason, which this test leaves open.
    EXPECT_THAT(err.str(), StartsWith("ampora: cannot write " + file.toStdString() + ": "));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(CliHtmlRun, RefusesToWriteThroughALinkAndLeavesItsTargetAlone)
{
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    testing_support::writeFile(victim, "keep me");
    // Writing through the first link would overwrite its target, and through the second would
    // create one, so both are tried.
    const struct {
        const char* link;
        QString target;
    } cases[] = {
        {"to-file.html", victim},
        {"dangling.html", dir.filePath(QStringLiteral("absent.txt"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const QString link = dir.filePath(QString::fromUtf8(c.link));
        ASSERT_TRUE(QFile::link(c.target, link));
        // The stream is shared by the runs; without this, the second message would follow the
        // first and the exact comparison would fail.
        err.str({});
        EXPECT_EQ(run({QStringLiteral("--html"), link}), 1);
        EXPECT_EQ(err.str(), "ampora: cannot write " + link.toStdString() +
                                 ": it is a symbolic link; Ampora does not write through links\n");
        EXPECT_TRUE(QFileInfo(link).isSymbolicLink());
    }
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("absent.txt"))));
    // System makes the listing include the dangling link. The three entries are victim.txt and the
    // two links; a temporary file left behind would be a fourth.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
              3); // no leftovers
}

TEST_F(CliHtmlRun, ReplacesAnOrdinaryFileWholeAndKeepsItsPermissions)
{
    const QString file = dir.filePath(QStringLiteral("page.html"));
    testing_support::writeFile(file, "old page");
    // Mode 0640, which the page must still have after it replaces the old file.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, permissions));
    EXPECT_EQ(run({QStringLiteral("--html"), file}), 0);
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_THAT(page.readAll().toStdString(), StartsWith("<!DOCTYPE html>"));
    // permissions() also reports the User flags, which describe the access of the current user and
    // were not part of what was set, so they are masked out.
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), permissions);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(CliHtml, SaysMahForABatteryThatCountsChargeWithoutAVoltage)
{
    SysfsTree tree;
    // sysfs gives charge in µAh, so 4400000 is 4400 mAh. Without a voltage, charge cannot be
    // turned into energy, and the page has to stay with mAh.
    tree.supply("BAT0", {{"type", "Battery"}, {"charge_full_design", "4400000"}, {"charge_full", "3960000"}});
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(
        runCli({QStringLiteral("--html"), QStringLiteral("-"), QStringLiteral("--sysfs-root"), tree.root()},
               out, err),
        0);
    // The thousands are set apart by U+202F, a narrow no-break space; a plain space would not
    // match.
    EXPECT_THAT(out.str(), HasSubstr("<th>Design capacity</th><td>4\u202F400 mAh</td>"));
    EXPECT_THAT(out.str(), HasSubstr("<th>Full charge capacity</th><td>3\u202F960 mAh</td>"));
}

} // namespace

namespace {

// The folder's name comes from the command line; a control character in it never reaches the terminal raw.
TEST(CliHtml, AnUnreadableRootIsToldWithItsNameEscaped)
{
    std::ostringstream out;
    std::ostringstream err;
    const QString root = QStringLiteral("/nonexistent/\x1b[31mred");
    EXPECT_EQ(runCli({QStringLiteral("--html"), QStringLiteral("-"), QStringLiteral("--sysfs-root"), root},
                     out, err),
              1);
    // The page was to go to standard output, so this also shows that no part of it is written
    // before the failure.
    EXPECT_EQ(out.str(), "");
    EXPECT_THAT(err.str(), StartsWith("ampora: cannot read /nonexistent/\\x1b[31mred: "));
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos);
}

} // namespace
