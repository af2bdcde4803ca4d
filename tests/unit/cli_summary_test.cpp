/*
 * Passes argument lists to the ampora command through runAmpora() and checks the exit code,
 * standard output and standard error that come back. The CliLimits tests cover --warn-below and
 * --max-cycles: how their values are parsed and how they turn into an exit code, where 0 means
 * nothing was found, 1 an unreadable report, 2 a usage error and 3 a limit passed. The CliSummary
 * tests cover --summary, which puts batteries into groups and gives each group its median, lowest
 * health, counts and worst machine as JSON, CSV or table. Several of them share the reports of
 * fleetReports(), so a change to one of those files moves numbers in more than one test. Tests
 * that compare words in the table set VANTREL_LOCALE first.
 */
#include "cli/cli.h"
#include "cli/cli_options.h"
#include "cli_run.h"
#include "reports/terminal_text.h"
#include "scoped_env.h"
#include "sysfs_tree.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace ampora::cli;
using namespace ampora::formats;
using namespace ampora::reports;
using testing_support::dataPath;

namespace {

using Result = testing_support::CliResult;
using testing_support::linesOf;

[[nodiscard]] Result runWith(const QStringList& arguments, std::optional<qsizetype> tableWidth = std::nullopt)
{
    return testing_support::runAmpora(arguments, tableWidth);
}

[[nodiscard]] QString fleet(const char* name)
{
    return dataPath("fleet/") + QString::fromUtf8(name);
}

// Healths as the model computes them, so that exact outputs compare exactly.
[[nodiscard]] double health(double full, double design)
{
    // Divide first, then multiply: another order can differ in the last bit, and the JSON test
    // compares these doubles for equality.
    return full / design * 100.0;
}

// Contoso Book 14: DESK-01 90 % (300 cycles), DESK-02 70 % (900), desk-03 80 % (cycles unknown) and one of
// unknown health (100), DESK-04 84.67 % (410). Fabrikam Go: FAB-01 of unknown health (50). nameless: no
// product, no model, 60 % (cycles unknown). Then one unreadable report.
[[nodiscard]] QStringList fleetReports()
{
    // The Contoso reports are interleaved with the others, so a group has to be found again after
    // a different one was read. Six files can be read and hold 5 + 1 + 1 = 7 batteries; the last
    // one cannot.
    return {fleet("desk-01.xml"),
            fleet("desk-02.xml"),
            fleet("fab-01.xml"),
            fleet("desk-03.xml"),
            fleet("nameless.xml"),
            fleet("desk-04.xml"),
            dataPath("report_truncated.xml")};
}

// Runs the 11 cases in three formats, with and without --summary: 66 runs whose exit code must
// depend on the findings and not on how they are printed. The codes do not rank by number, as an
// unreadable report (1) outranks a passed limit (3).
TEST(CliLimits, ExitStatusSaysTheWorstFindingInEveryOutput)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    // DESK-02, at 70 % and 900 cycles, serves for both edges. Both comparisons are strict: a
    // warning at 70 leaves it alone and 70.001 catches it, a maximum of 900 leaves it alone and
    // 899 catches it. Unknown figures pass even the harshest limits, 100 % and 0 cycles.
    const struct {
        const char* name;
        QStringList arguments;
        int code;
    } cases[] = {
        {"no limits", {fleet("desk-02.xml")}, 0},
        {"none past",
         {QStringLiteral("--warn-below=50"), QStringLiteral("--max-cycles=1000"), fleet("desk-02.xml")},
         0},
        {"one below the warning",
         {QStringLiteral("--warn-below"), QStringLiteral("75"), fleet("desk-01.xml"), fleet("desk-02.xml")},
         3},
        {"a health at the warning is not below it",
         {QStringLiteral("--warn-below=70"), fleet("desk-02.xml")},
         0},
        {"a fraction of a percent below", {QStringLiteral("--warn-below=70.001"), fleet("desk-02.xml")}, 3},
        {"one over the cycles",
         {QStringLiteral("--max-cycles"), QStringLiteral("899"), fleet("desk-02.xml")},
         3},
        {"cycles at the limit are not over it",
         {QStringLiteral("--max-cycles=900"), fleet("desk-02.xml")},
         0},
        {"unknown health is not below", {QStringLiteral("--warn-below=100"), fleet("fab-01.xml")}, 0},
        {"unknown cycles are not over", {QStringLiteral("--max-cycles=0"), fleet("nameless.xml")}, 0},
        {"an unreadable report wins over a limit",
         {QStringLiteral("--warn-below=95"), fleet("desk-01.xml"), dataPath("report_truncated.xml")},
         1},
        {"an unreadable report alone", {dataPath("report_truncated.xml")}, 1},
    };
    // The empty list stands for the table, which is what comes out when no format is asked for.
    const QStringList formats[] = {{}, {QStringLiteral("--json")}, {QStringLiteral("--csv")}};
    const QStringList modes[] = {{}, {QStringLiteral("--summary")}};
    for (const auto& c : cases) {
        for (const QStringList& format : formats) {
            for (const QStringList& mode : modes) {
                SCOPED_TRACE(
                    QString(QString::fromUtf8(c.name) + u' ' + (format + mode).join(u' ')).toStdString());
                const Result r = runWith(format + mode + c.arguments);
                EXPECT_EQ(r.code, c.code) << r.err;
                // A finding changes the exit code but must not cost the user the output.
                EXPECT_FALSE(r.out.empty());
            }
        }
    }
}

TEST(CliLimits, ThisMachineCountsTowardsTheExitStatus)
{
    testing_support::SysfsTree tree;
    // 30000000 of 50000000 is 60 %, so a warning at 61 is passed and one at 60 is not; 10 cycles
    // are over a maximum of 9.
    tree.supply("BAT0", {{"type", "Battery"},
                         {"energy_full_design", "50000000"},
                         {"energy_full", "30000000"},
                         {"cycle_count", "10"}});
    const QStringList root{QStringLiteral("--json"), QStringLiteral("--sysfs-root"), tree.root()};
    EXPECT_EQ(runWith(root + QStringList{QStringLiteral("--warn-below=61")}).code, 3);
    EXPECT_EQ(runWith(root + QStringList{QStringLiteral("--warn-below=60")}).code, 0);
    EXPECT_EQ(runWith(root + QStringList{QStringLiteral("--max-cycles=9")}).code, 3);
}

TEST(CliLimits, ValuesAreReadStrictly)
{
    // Both spellings are taken, "--option value" and "--option=value". The ends of the ranges
    // belong to them: 0 and 100 for the percentage, 0 and the largest 64-bit integer for the
    // cycles.
    const struct {
        QStringList arguments;
        std::optional<double> warnBelow;
        std::optional<std::int64_t> maxCycles;
    } accepted[] = {
        {{QStringLiteral("--warn-below"), QStringLiteral("80")}, 80.0, {}},
        {{QStringLiteral("--warn-below=72.5")}, 72.5, {}},
        {{QStringLiteral("--warn-below=0")}, 0.0, {}},
        {{QStringLiteral("--warn-below=100.0")}, 100.0, {}},
        {{QStringLiteral("--max-cycles"), QStringLiteral("0")}, {}, 0},
        {{QStringLiteral("--max-cycles=9223372036854775807")}, {}, INT64_MAX},
        {{QStringLiteral("--max-cycles=800"), QStringLiteral("--warn-below=65"), QStringLiteral("--summary")},
         65.0,
         800},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto parsed = parseCliArguments(c.arguments);
        // The message after << is evaluated only when the assertion fails. On success parsed holds
        // CliOptions, and std::get<UsageError> would throw.
        ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed))
            << std::get<UsageError>(parsed).message.toStdString();
        // Whole optionals are compared, so a limit that was not given must stay empty, and an
        // explicit 0 must not be taken for an absent one.
        EXPECT_EQ(std::get<CliOptions>(parsed).limits.warnBelowPercent, c.warnBelow);
        EXPECT_EQ(std::get<CliOptions>(parsed).limits.maxCycles, c.maxCycles);
    }

    // Signs, exponents, blanks, a decimal comma, a point without digits on both sides and digits
    // outside ASCII are refused rather than guessed at. An option takes the next argument as its
    // value even if that looks like an option, hence the complaint about "--json". Repeating an
    // option is an error even with the same value, and 9223372036854775808 is one more than the
    // largest maximum accepted above.
    const struct {
        QStringList arguments;
        const char* message; // part of it
    } refused[] = {
        {{QStringLiteral("--warn-below")}, "--warn-below needs a percentage"},
        {{QStringLiteral("--warn-below=")}, "not \"\""},
        {{QStringLiteral("--warn-below=100.5")}, "not \"100.5\""},
        {{QStringLiteral("--warn-below=-1")}, "not \"-1\""},
        {{QStringLiteral("--warn-below=+80")}, "not \"+80\""},
        {{QStringLiteral("--warn-below=72,5")}, "not \"72,5\""},
        {{QStringLiteral("--warn-below=.5")}, "not \".5\""},
        {{QStringLiteral("--warn-below=80.")}, "not \"80.\""},
        {{QStringLiteral("--warn-below=8e1")}, "not \"8e1\""},
        {{QStringLiteral("--warn-below=nan")}, "not \"nan\""},
        {{QStringLiteral("--warn-below=80%")}, "not \"80%\""},
        {{QStringLiteral("--warn-below= 80")}, "not \" 80\""},
        {{QStringLiteral("--warn-below=\u0668\u0660")}, "--warn-below needs"}, // Arabic-Indic digits
        {{QStringLiteral("--warn-below"), QStringLiteral("--json")}, "not \"--json\""},
        {{QStringLiteral("--max-cycles")}, "--max-cycles needs a whole number"},
        {{QStringLiteral("--max-cycles=1.5")}, "not \"1.5\""},
        {{QStringLiteral("--max-cycles=-3")}, "not \"-3\""},
        {{QStringLiteral("--max-cycles=9223372036854775808")}, "not \"9223372036854775808\""},
        {{QStringLiteral("--warn-below=80"), QStringLiteral("--warn-below=70")}, "given twice"},
        {{QStringLiteral("--max-cycles=8"), QStringLiteral("--max-cycles=8")}, "given twice"},
        {{QStringLiteral("--history"), QStringLiteral("--warn-below=80")}, "--history"},
        {{QStringLiteral("--history"), QStringLiteral("--summary")}, "--history"},
        {{QStringLiteral("--html"), QStringLiteral("-"), QStringLiteral("--max-cycles=8")}, "--html"},
        {{QStringLiteral("--html"), QStringLiteral("-"), QStringLiteral("--summary")}, "--html"},
        {{QStringLiteral("--record"), QStringLiteral("--warn-below=80")}, "--record"},
        {{QStringLiteral("--record"), QStringLiteral("--summary")}, "--record"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Result r = runWith(c.arguments);
        EXPECT_EQ(r.code, 2);
        // Usage goes to standard error, so a script that reads standard output gets nothing it
        // could take for a report.
        EXPECT_TRUE(r.out.empty());
        EXPECT_TRUE(r.err.starts_with("ampora: ")) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Usage: ampora"), std::string::npos);
    }
}

TEST(CliSummary, JsonGroupsByProductWithMedianLowestCountsAndWorstMachine)
{
    // With 82 % and 400 cycles as limits, batteries do pass them, yet the exit code below is 1
    // because the truncated report outranks that.
    const Result r =
        runWith(QStringList{QStringLiteral("--json"), QStringLiteral("--summary"),
                            QStringLiteral("--warn-below=82"), QStringLiteral("--max-cycles=400")} +
                fleetReports());
    EXPECT_EQ(r.code, 1);
    // ordered_json keeps the keys in the order they were written, and its comparison looks at that
    // order too, so the objects below also fix the sequence of the keys.
    const auto json = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(json.at("reportsRead"), 6);
    EXPECT_EQ(json.at("reportsUnreadable"), 1);
    const auto& groups = json.at("groups");
    ASSERT_EQ(groups.size(), 3u) << r.out;

    // Four known healths of five batteries: the median is the mean of the middle two, 80 and 84.67.
    const nlohmann::ordered_json contoso{
        {"name", "Contoso Book 14"},
        {"batteries", 5},
        {"medianHealthPercent", (health(40000, 50000) + health(48260, 57000)) / 2.0},
        {"lowestHealthPercent", health(35000, 50000)},
        {"belowThreshold", 2},
        {"overMaxCycles", 2},
        {"worstMachine", "DESK-02"},
    };
    // Known healths are 70, 80, 84.67 and 90, so the median is about 82.33 and two lie below 82.
    // Of the cycle counts 300, 900, 100 and 410, two are over 400. The battery of unknown health
    // counts among the five but has no part in the median.
    EXPECT_EQ(groups[0], contoso);
    const nlohmann::ordered_json fabrikam{
        {"name", "Fabrikam Go"},          {"batteries", 1},      {"medianHealthPercent", nullptr},
        {"lowestHealthPercent", nullptr}, {"belowThreshold", 0}, {"overMaxCycles", 0},
        {"worstMachine", nullptr},
    };
    // With no known health there is no median, no lowest and no worst machine, hence null. The
    // counts are 0 and not null, because limits were given and nothing passed them.
    EXPECT_EQ(groups[1], fabrikam);
    // No product, no model: the group has no name, and a report without a computer name is its file.
    const nlohmann::ordered_json nameless{
        {"name", nullptr},
        {"batteries", 1},
        {"medianHealthPercent", 60.0},
        {"lowestHealthPercent", 60.0},
        {"belowThreshold", 1},
        {"overMaxCycles", 0},
        {"worstMachine", fleet("nameless.xml").toStdString()},
    };
    // 60 % is below 82, while unknown cycles do not count as over the maximum.
    EXPECT_EQ(groups[2], nameless);

    // Without limits the counts are null; an odd count's median is its middle value.
    const Result plain = runWith({QStringLiteral("--json"), QStringLiteral("--summary"), fleet("desk-01.xml"),
                                  fleet("desk-02.xml"), fleet("desk-03.xml")});
    EXPECT_EQ(plain.code, 0);
    // Copied with auto, not bound by reference: the parsed document is a temporary and is gone at
    // the end of this statement.
    const auto group = nlohmann::ordered_json::parse(plain.out).at("groups").at(0);
    // The three known healths are 70, 80 and 90; desk-03's second battery has none and does not
    // make the count even.
    EXPECT_EQ(group.at("medianHealthPercent"), 80.0);
    EXPECT_TRUE(group.at("belowThreshold").is_null());
    EXPECT_TRUE(group.at("overMaxCycles").is_null());
}

TEST(CliSummary, CsvHasOneRowPerGroupWithExactNumbers)
{
    const Result r = runWith(QStringList{QStringLiteral("--csv"), QStringLiteral("--summary"),
                                         QStringLiteral("--max-cycles=400")} +
                             fleetReports());
    EXPECT_EQ(r.code, 1);
    // The unreadable report is told on standard error, as without --summary.
    EXPECT_NE(r.err.find("report_truncated.xml: unreadable report"), std::string::npos) << r.err;
    // The shortest text that reads back as the same double needs at most 24 characters, so 32 are
    // enough and the result of to_chars is not checked for an error.
    std::array<char, 32> median{};
    const double value = (health(40000, 50000) + health(48260, 57000)) / 2.0;
    char* end = std::to_chars(median.data(), median.data() + median.size(), value).ptr;
    // An empty cell means not known or not asked, 0 means counted and none found. As --warn-below
    // is not given, belowThreshold is empty in each row, while Fabrikam's 0 is its count over 400
    // cycles. The nameless group starts with an empty cell, and whole numbers are written without
    // a fraction: 70, not 70.0.
    const std::string expected = "group,batteries,medianHealthPercent,lowestHealthPercent,belowThreshold,"
                                 "overMaxCycles,worstMachine\r\n"
                                 "Contoso Book 14,5," +
                                 std::string(median.data(), end) + ",70,,2,DESK-02\r\n" +
                                 "Fabrikam Go,1,,,,0,\r\n" + ",1,60,60,,0," +
                                 fleet("nameless.xml").toStdString() + "\r\n";
    EXPECT_EQ(r.out, expected);
}

TEST(CliSummary, TableRoundsLikeTheBatteryTableAndEndsWithTheReportCount)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    const Result r =
        runWith(QStringList{QStringLiteral("--summary"), QStringLiteral("--warn-below=82")} + fleetReports());
    EXPECT_EQ(r.code, 1);
    const std::vector<QString> lines = linesOf(r.out);
    // The header, three groups, an empty line and the closing count.
    ASSERT_EQ(lines.size(), 6u) << r.out;
    // simplified() folds the padding into single blanks, so these lines check the words, and the
    // alignment is checked apart from them below. There is no column for cycles, as --max-cycles
    // was not given.
    EXPECT_EQ(lines[0].simplified(),
              QStringLiteral("Model Batteries Median health Lowest health Below threshold "
                             "Lowest-health computer"));
    // 82.33 is shown as 82.3%, with one decimal even for a round figure such as 70.0%.
    EXPECT_EQ(lines[1].simplified(), QStringLiteral("Contoso Book 14 5 82.3% 70.0% 2 DESK-02"));
    EXPECT_EQ(lines[2].simplified(), QStringLiteral("Fabrikam Go 1 \u2014 \u2014 0 \u2014"));
    EXPECT_EQ(lines[3].simplified(), QStringLiteral("Unknown 1 60.0% 60.0% 1 ") + fleet("nameless.xml"));
    EXPECT_TRUE(lines[4].isEmpty());
    EXPECT_EQ(lines[5], QStringLiteral("6 reports read (7 batteries), 1 could not be read"));
    // Columns line up: each count starts under its header.
    const qsizetype column = lines[0].indexOf(QStringLiteral("Batteries"));
    // The counts have to be left-aligned for this: a digit right under the B of "Batteries" with a
    // blank before it.
    for (const qsizetype row : {1, 2, 3}) {
        EXPECT_TRUE(lines[row][column].isDigit() && lines[row][column - 1] == u' ')
            << lines[row].toStdString();
    }

    // The words follow the interface language; JSON and CSV keys do not.
    const testing_support::ScopedEnv german("VANTREL_LOCALE", "de");
    const std::vector<QString> de =
        linesOf(runWith({QStringLiteral("--summary"), fleet("nameless.xml")}).out);
    ASSERT_EQ(de.size(), 4u);
    EXPECT_TRUE(de[0].startsWith(QStringLiteral("Modell "))) << de[0].toStdString();
    EXPECT_TRUE(de[1].startsWith(QStringLiteral("Unbekannt "))) << de[1].toStdString();
    // One report and one battery take the singular.
    EXPECT_EQ(de[3], QStringLiteral("1 Bericht gelesen (1 Akku), 0 nicht lesbar"));
}

TEST(CliSummary, TableFitsTheTerminalAndEscapesWhatReportsSay)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("x.xml"));
    // The literal is split after \x9b because a hex escape swallows the hex digits that follow it,
    // here the 2. The text holds the control characters U+009B and U+202E, and both names run past
    // 100 characters, too long for either width below.
    testing_support::writeFile(
        report, "<BatteryReport><ComputerName>PC\xc2\x9b"
                "2J-" +
                    QByteArray("long-").repeated(20) +
                    "</ComputerName><SystemProductName>Contoso\xe2\x80\xae" +
                    QByteArray("Book ").repeated(20) +
                    "</SystemProductName><Battery><Id>1</Id>"
                    "<DesignCapacity>50000</DesignCapacity>"
                    "<FullChargeCapacity>40000</FullChargeCapacity></Battery></BatteryReport>");
    for (const qsizetype width : {70, 100}) {
        SCOPED_TRACE(width);
        const Result r = runWith({QStringLiteral("--summary"), report}, width);
        const std::vector<QString> lines = linesOf(r.out);
        ASSERT_EQ(lines.size(), 4u) << r.out;
        for (const QString& line : lines) {
            // displayWidth() counts terminal columns, which is what must fit, not characters.
            EXPECT_LE(displayWidth(line), width) << line.toStdString();
            EXPECT_FALSE(line.contains(QChar(0x9b)) || line.contains(QChar(0x202e))) << line.toStdString();
        }
        // The escape sits near the start of the name, so it is still there after the long tail is
        // cut off. The health must stay whole however narrow the table is.
        EXPECT_TRUE(lines[1].contains(QStringLiteral("Contoso\\u202e"))) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains(QStringLiteral("80.0%")));
        EXPECT_TRUE(lines[1].contains(QChar(0x2026)));
    }
}

TEST(CliSummary, AGroupKeepsItsNameAndWorstMachineInBoundedSpace)
{
    QTemporaryDir dir;
    QStringList reports{QStringLiteral("--summary"), QStringLiteral("--json")};
    // The names differ in their last character only, far beyond what is kept. Full charge falls by
    // 1 mWh with each report, so each new one is the worst so far and replaces the name held for
    // the worst machine.
    for (int i = 0; i < 3; ++i) {
        const QByteArray tail = QByteArray::number(i);
        const QByteArray xml = "<BatteryReport><SystemProductName>" + QByteArray(60'000, 'P') + tail +
                               "</SystemProductName><ComputerName>" + QByteArray(60'000, 'C') + tail +
                               "</ComputerName><Battery><Id>1</Id><DesignCapacity>50000</DesignCapacity>"
                               "<FullChargeCapacity>" +
                               QByteArray::number(40000 - i) +
                               "</FullChargeCapacity></Battery></BatteryReport>";
        const QString file = dir.filePath(QStringLiteral("r%1.xml").arg(i));
        testing_support::writeFile(file, xml);
        reports << file;
    }
    const Result result = runWith(reports);
    ASSERT_EQ(result.code, 0) << result.err;
    const auto parsed = nlohmann::json::parse(result.out);
    // Names that agree as far as they are kept share a group.
    ASSERT_EQ(parsed.at("groups").size(), 1u);
    const auto& group = parsed.at("groups").at(0);
    EXPECT_EQ(group.at("batteries"), 3);
    // Converted before it is measured: size() then counts UTF-16 units, of which the ellipsis is
    // one, where it takes three bytes in the UTF-8 of the JSON. The limit of 200 includes that
    // ellipsis.
    const QString name = QString::fromStdString(group.at("name"));
    const QString worst = QString::fromStdString(group.at("worstMachine"));
    EXPECT_LE(name.size(), 200);
    EXPECT_TRUE(name.startsWith(u'P') && name.endsWith(u'…')) << name.toStdString();
    EXPECT_LE(worst.size(), 200);
    EXPECT_TRUE(worst.startsWith(u'C') && worst.endsWith(u'…')) << worst.toStdString();
    EXPECT_EQ(parsed.at("reportsRead"), 3);
}

TEST(CliSummary, ThisMachineGroupsItsBatteriesByModel)
{
    testing_support::SysfsTree tree;
    tree.product("ThinkPad T14");
    tree.supply("BAT0", {{"type", "Battery"},
                         {"model_name", "5B10W51867"},
                         {"energy_full_design", "50000000"},
                         {"energy_full", "45000000"}});
    tree.supply("BAT1", {{"type", "Battery"},
                         {"model_name", "01AV490"},
                         {"energy_full_design", "20000000"},
                         {"energy_full", "10000000"}});
    tree.supply("BAT2",
                {{"type", "Battery"}, {"energy_full_design", "20000000"}, {"energy_full", "12000000"}});
    const Result r = runWith(
        {QStringLiteral("--json"), QStringLiteral("--summary"), QStringLiteral("--sysfs-root"), tree.root()});
    EXPECT_EQ(r.code, 0);
    const auto json = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(json.at("reportsRead"), 1);
    const auto& groups = json.at("groups");
    // The groups come in the order of the batteries and not by name, or "01AV490" would be first.
    ASSERT_EQ(groups.size(), 3u) << r.out;
    // A battery without a model of its own takes the machine's product name.
    EXPECT_EQ(groups[0].at("name"), "5B10W51867");
    EXPECT_EQ(groups[1].at("name"), "01AV490");
    EXPECT_EQ(groups[2].at("name"), "ThinkPad T14");
    // JSON has this fixed wording for scripts, while the table below says "this PC", a text of the
    // interface language.
    EXPECT_EQ(groups[1].at("worstMachine"), "this machine");

    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    const QString table = QString::fromStdString(
        runWith({QStringLiteral("--summary"), QStringLiteral("--sysfs-root"), tree.root()}).out);
    EXPECT_TRUE(table.contains(QStringLiteral("this PC"))) << table.toStdString();
}

// The window's list counts the same folder as this one group (fleet_model_test.cpp).
TEST(CliSummary, TheSummaryOfAFolderIsTheGroupTheWindowsListCounts)
{
    // 80 % and 1000 cycles are part of what is compared: with other limits the two counts at the
    // end would no longer match the window's.
    const testing_support::CliResult command = testing_support::runAmpora(
        {QStringLiteral("--summary"), QStringLiteral("--json"), QStringLiteral("--warn-below"),
         QStringLiteral("80"), QStringLiteral("--max-cycles"), QStringLiteral("1000"),
         QStringLiteral("--recursive"), testing_support::dataPath("fleet_view")});
    const auto groups = nlohmann::json::parse(command.out).at("groups");
    ASSERT_EQ(groups.size(), 1u) << command.out;
    EXPECT_EQ(groups[0].at("batteries"), 3);
    EXPECT_EQ(groups[0].at("medianHealthPercent"), 65.0);
    EXPECT_EQ(groups[0].at("lowestHealthPercent"), 60.0);
    EXPECT_EQ(groups[0].at("belowThreshold"), 2);
    EXPECT_EQ(groups[0].at("overMaxCycles"), 1);
    EXPECT_EQ(groups[0].at("worstMachine"), "DESK-B");
}

} // namespace
