/*
 * Drives the ampora command through runAmpora() and checks its exit code, output and messages for
 * report files, for the battery tree under --sysfs-root and for faulty arguments. The same input
 * is often run as table, CSV and JSON, because they promise different things: the table follows
 * the interface language, the terminal's width and its need for escaping, while JSON and CSV keep
 * fixed names and uncut values for scripts. Texts from reports and sysfs count as foreign, and
 * expectNothingATerminalRuns() is the shared check that none of their control characters gets
 * through. Tests that compare words in the table set VANTREL_LOCALE first. The last test skips the
 * command and feeds a report writer directly.
 */
#include "cli/cli.h"
#include "cli/cli_options.h"
#include "cli/table_texts.h"
#include "cli/usage_text.h"
#include "cli_run.h"
#include "l10n/fill_placeholders.h"
#include "reports/terminal_text.h"
#include "scoped_env.h"
#include "sysfs_tree.h"
#include "test_support.h"

#include <QDir>
#include <QTemporaryDir>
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

// Fails on any byte a terminal acts on, line ends apart: C0, DEL, C1 and the bidi controls in UTF-8.
void expectNothingATerminalRuns(const std::string& text)
{
    // Read as unsigned char: where char is signed, the bytes of UTF-8 text from 0x80 up would be
    // negative and fail the test against 0x20. A tab or a carriage return fails as well, so CSV
    // has to be freed of its line ends first.
    for (const unsigned char byte : text) {
        EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7f)) << "raw byte " << int(byte);
    }
    // C1 controls are looked for as the pair C2 80 to C2 9F. The second byte alone proves nothing,
    // since it also occurs inside harmless characters such as the em dash, E2 80 94.
    for (unsigned int c = 0x80; c <= 0x9f; ++c) {
        EXPECT_EQ(text.find(std::string{'\xc2', static_cast<char>(c)}), std::string::npos) << "C1 " << c;
    }
    // U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069 and U+061C, which change the direction in
    // which text is shown.
    for (const char* bidi :
         {"\xe2\x80\x8e", "\xe2\x80\x8f", "\xe2\x80\xaa", "\xe2\x80\xab", "\xe2\x80\xac", "\xe2\x80\xad",
          "\xe2\x80\xae", "\xe2\x81\xa6", "\xe2\x81\xa7", "\xe2\x81\xa8", "\xe2\x81\xa9", "\xd8\x9c"}) {
        EXPECT_EQ(text.find(bidi), std::string::npos) << "bidi control";
    }
}

TEST(Cli, JsonHasOneEntryPerReportWithErrorsInPlaceOfData)
{
    const QString good = dataPath("report_two_batteries.xml");
    const QString bad = dataPath("report_truncated.xml");
    const Result r = runWith({QStringLiteral("--json"), good, bad, dataPath("report_no_battery.xml")});
    // One unreadable report makes the exit code 1, yet the reports before and after it are still
    // given in full, in the order of the arguments.
    EXPECT_EQ(r.code, 1);
    const auto json = nlohmann::ordered_json::parse(r.out);
    const auto& reports = json.at("reports");
    ASSERT_EQ(reports.size(), 3u);

    EXPECT_EQ(reports[0].at("source"), good.toStdString());
    EXPECT_EQ(reports[0].at("productName"), "Contoso Book 14 & Pen");
    const auto& first = reports[0].at("batteries")[0];
    // Compared as text, so the order of the keys and the way numbers are written are fixed too.
    // Health and wear are computed here in the same steps as the expected output, about 84.67 and
    // 15.33, and printed by the same library so that the last digits agree.
    EXPECT_EQ(first.dump(),
              R"({"manufacturer":"SMP","chemistry":"LiP","designCapacity":57000,)"
              R"("fullChargeCapacity":48260,"capacityUnit":"mWh","cycleCount":412,"healthPercent":)" +
                  nlohmann::json(48260.0 / 57000.0 * 100.0).dump() + R"(,"wearPercent":)" +
                  nlohmann::json(100.0 - 48260.0 / 57000.0 * 100.0).dump() +
                  R"(,"grade":"good","serialNumber":"1234","manufactureDate":null,"relativeCapacity":false,)"
                  R"("flags":[]})");
    const auto& second = reports[0].at("batteries")[1];
    // Without a design capacity there is nothing to divide by: health is null rather than 0, and
    // the flags say why.
    EXPECT_TRUE(second.at("healthPercent").is_null());
    EXPECT_TRUE(second.at("cycleCount").is_null());
    EXPECT_EQ(second.at("grade"), "unknown");
    EXPECT_EQ(second.at("flags"), nlohmann::json::parse(R"(["cyclesUnknown","designMissing"])"));

    // Just source and error: a report that could not be read must not carry an empty list of
    // batteries, which would look like a machine without one.
    EXPECT_EQ(reports[1].size(), 2u);
    EXPECT_TRUE(reports[1].at("error").get<std::string>().starts_with("unreadable report: "));
    // A report that was read but lists no battery is no error.
    EXPECT_TRUE(reports[2].at("batteries").empty());
}

TEST(Cli, CsvQuotesAsRfc4180AndKeepsBatterylessReports)
{
    const Result r = runWith(
        {QStringLiteral("--csv"), dataPath("report_two_batteries.xml"), dataPath("report_no_battery.xml")});
    EXPECT_EQ(r.code, 0);
    // getline() splits at the line feed, so the carriage return of each CR LF stays at the end of
    // the string and is part of what is compared.
    std::istringstream lines(r.out);
    std::string header, first, second, none;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, none);
    EXPECT_EQ(header,
              "source,productName,manufacturer,chemistry,designCapacity,fullChargeCapacity,capacityUnit,"
              "cycleCount,healthPercent,wearPercent,grade,error,computerName,systemManufacturer,scanTime,"
              "reportGuid,serialNumber,manufactureDate,relativeCapacity,flags\r");
    // Searched from the first comma on, since the source cell before it holds a path that depends
    // on the machine.
    EXPECT_NE(first.find(",Contoso Book 14 & Pen,SMP,LiP,57000,48260,mWh,412,84.66"), std::string::npos)
        << first;
    // The manufacturer Sunwoda, "Ltd" holds a comma and quotes, so the cell is quoted and its
    // inner quotes doubled. The design capacity stays 0 as read, while health and wear are empty
    // and the last cell names the reason.
    EXPECT_NE(second.find(",\"Sunwoda, \"\"Ltd\"\"\",LION,0,21000,mWh,,,,unknown,,FIELD-LAPTOP-07,Contoso,"
                          "2026-12-01T09:14:02Z,,,,false,cyclesUnknown designMissing\r"),
              std::string::npos)
        << second;
    // A report without a battery still gets one row, with the product name and empty cells where
    // the figures would be.
    EXPECT_NE(none.find(",Tower 5000,,,,,,,,,,"), std::string::npos) << none;
}

TEST(Cli, TableShowsOneReadableLinePerBattery)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    const Result r = runWith(
        {dataPath("report_two_batteries.xml"), dataPath("report_no_battery.xml"), dataPath("missing.xml")});
    EXPECT_EQ(r.code, 1);
    const QString out = QString::fromStdString(r.out);
    // Thousands are set apart by a narrow no-break space, U+202F.
    EXPECT_TRUE(out.contains(QStringLiteral("57\u202F000 mWh"))) << r.out;
    // 48260 of 57000 is 84.67 %, shown as 84.7%, and the wear of 15.33 % as 15.3%, so the two
    // still add up to 100.
    EXPECT_TRUE(out.contains(QStringLiteral("84.7%")));
    EXPECT_TRUE(out.contains(QStringLiteral("15.3%")));
    EXPECT_TRUE(out.contains(QStringLiteral("Good")));
    EXPECT_TRUE(out.contains(QStringLiteral("No battery in this report")));
    EXPECT_TRUE(out.contains(QStringLiteral("cannot read")));
    // A missing value is an em dash, as on the card: the second battery counts no cycles.
    EXPECT_TRUE(out.contains(QChar(0x2014)));
    EXPECT_FALSE(out.contains(QChar(0x2013)));
}

// Figures no battery can have are shown as read, and give no health; a full charge of 0 keeps its grade. Each
// says so in every output, and none passes for a battery in good order.
TEST(Cli, FiguresNoBatteryCanHaveAreToldAndGiveNoHealth)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    const QString report = dataPath("report_impossible_figures.xml");

    const Result table = runWith({report});
    // Odd figures are noted but do not make the report unreadable, so the exit code stays 0.
    EXPECT_EQ(table.code, 0);
    const std::vector<QString> lines = linesOf(table.out);
    ASSERT_EQ(lines.size(), 5u) << table.out; // the header, each battery with its notes
    // The largest signed 64-bit integer, grouped in threes; the report gives it for both
    // capacities.
    const QString huge = QStringLiteral("9\u202F223\u202F372\u202F036\u202F854\u202F775\u202F807 mWh");
    EXPECT_TRUE(lines[1].contains(huge + u' ' + huge)) << lines[1].toStdString();
    // Health and wear are both dashes, although full charge and design are equal and a plain
    // division would have called this battery 100 % healthy.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\u2014        \u2014        Unknown")))
        << lines[1].toStdString();
    // A battery's notes stand on one line under its row, indented by two blanks and joined by a
    // middle dot, in the order design, full charge, cycles.
    EXPECT_EQ(lines[2],
              QStringLiteral("  Design capacity reads ") + huge +
                  QStringLiteral(", more than any battery holds, so no health can be given \u00B7 "
                                 "Full charge capacity reads ") +
                  huge +
                  QStringLiteral(", more than any battery holds, so no health can be given \u00B7 "
                                 "Cycle count reads 9200000000000000000, more than any battery lives "
                                 "through"));
    // A full charge of 0 is a figure a battery can have: 0 of the design is 0 %, which has a
    // grade, unlike the first battery.
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("Time to replace"))) << lines[3].toStdString();
    EXPECT_EQ(lines[4],
              QStringLiteral("  Full charge capacity reads 0: a dead battery, or a gauge that was not "
                             "read \u00B7 Cycle count reads 99999999, more than any battery lives "
                             "through"));

    const Result json = runWith({QStringLiteral("--json"), report});
    EXPECT_EQ(json.code, 0);
    const auto batteries = nlohmann::json::parse(json.out).at("reports")[0].at("batteries");
    // JSON keeps the figure as it was read and leaves the doubt to the flags, so nothing is lost
    // to a script.
    EXPECT_EQ(batteries[0].at("designCapacity"), INT64_MAX);
    EXPECT_TRUE(batteries[0].at("healthPercent").is_null());
    EXPECT_TRUE(batteries[0].at("wearPercent").is_null());
    EXPECT_EQ(batteries[0].at("grade"), "unknown");
    EXPECT_EQ(batteries[0].at("flags"),
              nlohmann::json::parse(R"(["designImplausible","fullChargeImplausible","cyclesImplausible"])"));
    // 0.0 and not null: here the health is known.
    EXPECT_EQ(batteries[1].at("healthPercent"), 0.0);
    EXPECT_EQ(batteries[1].at("grade"), "replace");
    EXPECT_EQ(batteries[1].at("cycleCount"), 99999999);
    EXPECT_EQ(batteries[1].at("flags"), nlohmann::json::parse(R"(["fullChargeZero","cyclesImplausible"])"));

    const std::vector<QString> csv = linesOf(runWith({QStringLiteral("--csv"), report}).out);
    ASSERT_EQ(csv.size(), 3u);
    // The cycle count is written as read, and the two empty cells after it are health and wear.
    EXPECT_TRUE(csv[1].contains(QStringLiteral(",mWh,9200000000000000000,,,unknown,")))
        << csv[1].toStdString();
    EXPECT_TRUE(
        csv[1].endsWith(QStringLiteral(",false,designImplausible fullChargeImplausible cyclesImplausible\r")))
        << csv[1].toStdString();
    EXPECT_TRUE(csv[2].endsWith(QStringLiteral(",false,fullChargeZero cyclesImplausible\r")))
        << csv[2].toStdString();
}

// A figure read from a text that held more than digits is still read so, and the note under it quotes that
// text, escaped and cut as the table shows every text from outside; scripts get the flag.
TEST(Cli, AFigureReadFromMoreThanDigitsQuotesItsText)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    const QString report = dataPath("report_figures_not_plain.xml");

    const Result table = runWith({report});
    EXPECT_EQ(table.code, 0);
    // The second battery's text holds U+202E and U+0085, which must not come out raw where the
    // note quotes it.
    expectNothingATerminalRuns(table.out);
    const std::vector<QString> lines = linesOf(table.out);
    ASSERT_EQ(lines.size(), 5u) << table.out;
    // The digits are kept and the rest is dropped, so "3.8486e4" becomes 384864 and "-1" becomes
    // 1. The quoted text lets the reader see what happened. endsWith leaves room for the note
    // before these: 384864 is more than the design of 54002.
    EXPECT_TRUE(
        lines[2].endsWith(QStringLiteral("Design capacity read as 54\u202F002 mWh from \"-54002\" \u00B7 "
                                         "Full charge capacity read as 384\u202F864 mWh from \"3.8486e4\" "
                                         "\u00B7 Cycle count read as 1 from \"-1\"")))
        << lines[2].toStdString();
    // The number comes from the text itself and not from its escaped form, whose own digits would
    // have been read along: 57000, not 2025700... The long text is cut with an ellipsis inside the
    // quotes, and 4.02 turns into 402.
    EXPECT_EQ(lines[4],
              QStringLiteral("  Design capacity read as 57\u202F000 mWh from \"\\u202e57\\u0085000\" "
                             "\u00B7 Full charge capacity read as 48\u202F000 mWh from \"48000 mWh, as "
                             "the gauge said whe\u2026\" \u00B7 Cycle count read as 402 from \"4.02\""));

    const Result json = runWith({QStringLiteral("--json"), report});
    const auto batteries = nlohmann::json::parse(json.out).at("reports")[0].at("batteries");
    EXPECT_EQ(batteries[0].at("designCapacity"), 54002);
    EXPECT_EQ(batteries[0].at("cycleCount"), 1);
    // Scripts get the number and a flag for each figure read this way; the text itself is quoted
    // in the table.
    EXPECT_EQ(batteries[0].at("flags"),
              nlohmann::json::parse(
                  R"(["clampedOverDesign","designDigitsOnly","fullChargeDigitsOnly","cyclesDigitsOnly"])"));
    // No clampedOverDesign here, as 48000 is within 57000.
    EXPECT_EQ(batteries[1].at("flags"),
              nlohmann::json::parse(R"(["designDigitsOnly","fullChargeDigitsOnly","cyclesDigitsOnly"])"));
}

TEST(Cli, ReadsThisMachineFromTheSysfsRoot)
{
    // The smallest tree that counts as a battery here: a type and the two capacities. The values
    // end in a line feed, as sysfs writes them.
    QTemporaryDir sys;
    QDir().mkpath(sys.filePath(QStringLiteral("class/power_supply/BAT0")));
    testing_support::writeFile(sys.filePath(QStringLiteral("class/power_supply/BAT0/type")), "Battery\n");
    testing_support::writeFile(sys.filePath(QStringLiteral("class/power_supply/BAT0/energy_full_design")),
                               "50000000\n");
    testing_support::writeFile(sys.filePath(QStringLiteral("class/power_supply/BAT0/energy_full")),
                               "25000000\n");
    const Result r = runWith({QStringLiteral("--json"), QStringLiteral("--sysfs-root"), sys.path()});
    EXPECT_EQ(r.code, 0);
    const auto report = nlohmann::json::parse(r.out).at("reports")[0];
    EXPECT_EQ(report.at("source"), "this machine");
    // 25000000 of 50000000 is 50 %, which is graded worn.
    EXPECT_EQ(report.at("batteries")[0].at("grade"), "worn");
}

// A year no battery carries gives no manufacture date, where it once came out as 9999.
TEST(Cli, AManufactureYearNoBatteryCarriesGivesNoDate)
{
    // One year has a digit too many but fits an int, the other does not fit 32 bits. Month and day
    // are plausible, so the year alone is the reason for the missing date.
    for (const char* year : {"12026", "99999999999"}) {
        SCOPED_TRACE(year);
        const testing_support::SysfsTree sys;
        sys.supply("BAT0", {{"type", "Battery"},
                            {"energy_full_design", "50000000"},
                            {"energy_full", "45000000"},
                            {"cycle_count", "300"},
                            {"manufacture_year", year},
                            {"manufacture_month", "5"},
                            {"manufacture_day", "5"}});
        const Result json = runWith({QStringLiteral("--json"), QStringLiteral("--sysfs-root"), sys.root()});
        EXPECT_EQ(json.code, 0);
        EXPECT_TRUE(nlohmann::json::parse(json.out)
                        .at("reports")[0]
                        .at("batteries")[0]
                        .at("manufactureDate")
                        .is_null())
            << json.out;
        const std::vector<QString> csv =
            linesOf(runWith({QStringLiteral("--csv"), QStringLiteral("--sysfs-root"), sys.root()}).out);
        // The header and one battery: the bad year costs the date and not the battery, and it
        // raises no flag either.
        ASSERT_EQ(csv.size(), 2u);
        EXPECT_TRUE(csv[1].endsWith(QStringLiteral(",,false,\r")))
            << csv[1].toStdString(); // date, then flags
    }
}

TEST(Cli, AMissingSysfsRootFailsWithItsReasonInsteadOfShowingNoBattery)
{
    const QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no-such-sys"));
    // The whole message is compared, with the path and the system's reason, so that a mistyped
    // folder can be told from a machine without a battery.
    const std::string reason = "cannot read " + missing.toStdString() + ": No such file or directory";

    const Result flag = runWith({QStringLiteral("--json"), QStringLiteral("--sysfs-root"), missing});
    EXPECT_EQ(flag.code, 1);
    EXPECT_EQ(nlohmann::json::parse(flag.out).at("reports")[0].at("error"), reason);

    // Stays set to the end of the test, so the --html run below reads the same missing folder
    // without naming it.
    const testing_support::ScopedEnv root("AMPORA_SYSFS_ROOT", missing.toUtf8());
    const Result environment = runWith({QStringLiteral("--json")});
    EXPECT_EQ(environment.code, 1);
    EXPECT_EQ(nlohmann::json::parse(environment.out).at("reports")[0].at("error"), reason);

    // A page has no place for an error entry as JSON does, so nothing is written to standard
    // output and the reason goes to standard error.
    const Result page = runWith({QStringLiteral("--html"), QStringLiteral("-")});
    EXPECT_EQ(page.code, 1);
    EXPECT_TRUE(page.out.empty());
    EXPECT_EQ(page.err, "ampora: " + reason + "\n");
}

TEST(Cli, UsageErrorsExitWithTwo)
{
    // Two formats at once, an unknown option, a missing and an empty value, an empty argument, the
    // same after "--", and "-" given twice. An empty argument is refused outright, not looked up
    // as a file name.
    const QStringList cases[] = {
        {QStringLiteral("--json"), QStringLiteral("--csv")},
        {QStringLiteral("--bogus")},
        {QStringLiteral("--sysfs-root")},
        {QStringLiteral("--sysfs-root=")},
        {QString()},
        {QStringLiteral("--json"), QStringLiteral("--"), QString()},
        {QStringLiteral("-"), QStringLiteral("-")},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const Result r = runWith(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("Usage: ampora"), std::string::npos);
        EXPECT_TRUE(r.err.starts_with("ampora: ")) << r.err;
    }
    // The whole output is compared, so this line has to follow each change of the version number.
    EXPECT_EQ(runWith({QStringLiteral("--version")}).out, "0.1.0\n");
    EXPECT_EQ(runWith({QStringLiteral("--help")}).code, 0);
}

// A label ending in a full-width colon carries its own space: "使い方： ampora" had two.
TEST(Cli, TheHelpsLabelsTakeASpaceOnlyWhereTheirLanguageWantsOne)
{
    const QString ja = ampora::cli::usageText(ampora::cliStringsFor(vantrel::VantrelLocale::ja));
    EXPECT_TRUE(ja.startsWith(QStringLiteral(u"使い方：ampora [--json"))) << ja.left(40).toStdString();
    EXPECT_TRUE(ja.contains(QStringLiteral(u"例：ampora --summary"))) << ja.toStdString();
    // Without strings passed in, the usage text is English; no locale is set in this test.
    const QString en = ampora::cli::usageText();
    EXPECT_TRUE(en.startsWith(QStringLiteral("Usage: ampora [--json")));
    EXPECT_TRUE(en.contains(QStringLiteral("Example: ampora --summary")));
}

TEST(Cli, OptionsThatConflictAreUsageErrorsWithTheirReason)
{
    const QString report = dataPath("one_battery_report.xml");
    // The folder exists, so it is the combination of arguments that is refused and not a path that
    // cannot be read.
    const QString root = dataPath("");
    const struct {
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {{QStringLiteral("--history"), QStringLiteral("--record")},
         "--history and --record cannot be used together"},
        {{QStringLiteral("--sysfs-root"), root, report}, "--sysfs-root reads this PC's batteries"},
        {{QStringLiteral("--sysfs-root"), root, QStringLiteral("--sysfs-root=") + root},
         "--sysfs-root is given twice"},
        {{QStringLiteral("--html"), QStringLiteral("a.html"), QStringLiteral("--html=b.html")},
         "--html is given twice"},
        {{QStringLiteral("--html"), QStringLiteral("-"), QStringLiteral("--recursive")},
         "cannot be used with --recursive or --jobs"},
        {{QStringLiteral("--html"), QStringLiteral("-"), QStringLiteral("--jobs"), QStringLiteral("2")},
         "cannot be used with --recursive or --jobs"},
        {{QStringLiteral("--record"), QStringLiteral("--jobs=2")},
         "cannot be used with --recursive or --jobs"},
    };
    // Each pair is refused with a reason of its own: an option given twice is an error and not a
    // case of the last one winning, also when the two are spelled differently. Exit code 2 and
    // empty standard output show that no report was started.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Result r = runWith(c.arguments);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_TRUE(r.err.starts_with("ampora: ")) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
}

TEST(Cli, HostileTextsReachTheTerminalEscapedAndJsonIntact)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    testing_support::SysfsTree tree;
    // Escape sequences that clear the screen and move the cursor home, then a carriage return
    // followed by what looks like a row of the table.
    tree.product("\x1b[2J\x1b[HPwned\rthis machine  Fake 99 %");
    // The literals are split where a digit follows a hex escape, which would otherwise swallow it.
    // ESC ]52 is the sequence with which a program sets the clipboard of some terminals; U+009B
    // opens a sequence in a single character. The technology carries bidi controls that would turn
    // its letters around.
    tree.supply("BAT0", {{"type", "Battery"},
                         {"manufacturer", "Evil\x1b]52;c;ZXZpbA==\x07\xc2\x9b"
                                          "31m\x7f"},
                         {"technology", "\xe2\x80\xae"
                                        "noi-iL\xe2\x81\xa6x\xe2\x81\xa9"},
                         {"energy_full_design", "50000000"},
                         {"energy_full", "40000000"},
                         {"cycle_count", "300"}});
    const Result machine = runWith({QStringLiteral("--sysfs-root"), tree.root()});
    EXPECT_EQ(machine.code, 0);
    expectNothingATerminalRuns(machine.out);
    EXPECT_EQ(linesOf(machine.out).size(), 2u) << machine.out; // the header and the battery: nothing forged
    // The escape character is shown as the four characters \x1b, so the reader can see that it was
    // there.
    EXPECT_TRUE(QString::fromStdString(machine.out).contains(QStringLiteral("Evil\\x1b]52"))) << machine.out;
    const Result machineJson =
        runWith({QStringLiteral("--json"), QStringLiteral("--sysfs-root"), tree.root()});
    expectNothingATerminalRuns(machineJson.out);
    // CSV goes to terminals too: its rows end in CR LF, and nothing else in it is a control character.
    const auto csvLines = [](std::string csv) {
        // Drops the CR of each CR LF pair; at then points to the line feed, from where the search
        // goes on. A CR without a line feed stays and fails the check, as it would send the cursor
        // back over the line. The text is taken by value, so the original result remains as it
        // was.
        for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at)) {
            csv.erase(at, 1);
        }
        return csv;
    };
    const Result machineCsv = runWith({QStringLiteral("--csv"), QStringLiteral("--sysfs-root"), tree.root()});
    expectNothingATerminalRuns(csvLines(machineCsv.out));
    EXPECT_TRUE(QString::fromStdString(machineCsv.out).contains(QStringLiteral("Evil\\x1b]52")))
        << machineCsv.out;

    QTemporaryDir dir;
    // No such file is written, so the name comes back in an error. It holds a terminal hyperlink,
    // a line break meant to forge a second row, and a control that turns the rest of the name
    // around.
    const QString hostilePath =
        dir.filePath(QString::fromUtf8("x\x1b]8;;https://evil.test\x1b\\y\r\nforged\xe2\x80\xaelmx.xml"));
    const Result file = runWith({hostilePath});
    EXPECT_EQ(file.code, 1);
    expectNothingATerminalRuns(file.out);
    expectNothingATerminalRuns(file.err);
    // The header and one row: the line break inside the name has not made a line of its own.
    EXPECT_EQ(linesOf(file.out).size(), 2u) << file.out;
    const QString shownPath = terminalSafe(hostilePath);
    // Checks terminalSafe() against a literal first. The comparisons around it use its result as
    // the expected text and would prove nothing if it let the characters through.
    EXPECT_TRUE(
        shownPath.contains(QStringLiteral("\\x1b]8;;https://evil.test\\x1b\\y\\x0d\\x0aforged\\u202e")));
    EXPECT_TRUE(QString::fromStdString(file.out).contains(shownPath)) << file.out;
    EXPECT_EQ(file.err, "ampora: " + shownPath.toStdString() + ": cannot read: No such file or directory\n");

    const Result fileCsv = runWith({QStringLiteral("--csv"), hostilePath});
    expectNothingATerminalRuns(csvLines(fileCsv.out));
    EXPECT_TRUE(QString::fromStdString(fileCsv.out).contains(shownPath)) << fileCsv.out;

    // JSON escapes them too, and reads back the very name.
    const Result json = runWith({QStringLiteral("--json"), hostilePath});
    expectNothingATerminalRuns(json.out);
    // Unlike the table and CSV, JSON has its own escapes that a parser undoes, so a script gets
    // the exact name and can open the file.
    EXPECT_EQ(nlohmann::json::parse(json.out).at("reports")[0].at("source"), hostilePath.toStdString());
}

TEST(Cli, CsvKeepsFormulaLikeTextsAsTextAndNumbersAsNumbers)
{
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("formulas.xml"));
    // Texts that a spreadsheet would run as formulas, starting with =, +, @ and -. "Li=ion" is the
    // counterexample, with the sign in the middle.
    testing_support::writeFile(report, R"(<BatteryReport>
  <SystemProductName>=HYPERLINK("https://evil.test","open")</SystemProductName>
  <Battery><Id>1</Id><Manufacturer>+cmd|' /C calc'!A0</Manufacturer><Chemistry>@SUM(1)</Chemistry>
    <DesignCapacity>50000</DesignCapacity><FullChargeCapacity>40000</FullChargeCapacity></Battery>
  <Battery><Id>2</Id><Manufacturer>-2+3</Manufacturer><Chemistry>Li=ion</Chemistry></Battery>
</BatteryReport>)");
    // After "--" a name may begin with a dash and is not taken for an option. Neither file exists,
    // but a report that cannot be read still has a row with its source.
    const Result r = runWith({QStringLiteral("--csv"), report, QStringLiteral("--"),
                              QStringLiteral("-oops.xml"), QStringLiteral("\r.xml")});
    const Result t = runWith({QStringLiteral("--csv"), QStringLiteral("\tmissing.xml")});
    // An apostrophe goes before a text that starts like a formula, inside the quotes if the cell
    // has any. The numbers 50000 and 40000 get none, and neither does "Li=ion".
    for (
        const char* cell : {
            R"csv(,"'=HYPERLINK(""https://evil.test"",""open"")",'+cmd|' /C calc'!A0,'@SUM(1),50000,40000,mWh,)csv",
            ",'-2+3,Li=ion,,,mWh,",
            "\r\n'-oops.xml,",
            // Control characters are escaped, so the cell no longer starts like a formula.
            "\r\n\\x0d.xml,",
        }) {
        EXPECT_NE(r.out.find(cell), std::string::npos) << cell << "\n" << r.out;
    }
    // The tab turns into the visible text \x09, which begins with a backslash and so needs no
    // apostrophe.
    EXPECT_NE(t.out.find("\r\n\\x09missing.xml,"), std::string::npos) << t.out;
}

TEST(Cli, EveryUnreadableReportSaysWhyOnStandardError)
{
    QTemporaryDir dir;
    // The two entries with a length hold zero bytes, at which a plain C string would end. "Empty"
    // also covers files with nothing but white space or a byte order mark. Well-formed XML with
    // another root element is told apart from XML that breaks off, even if it has a Battery
    // element inside.
    const struct {
        const char* name;
        QByteArray bytes; // absent file when null
        const char* reason;
    } cases[] = {
        {"empty.xml", QByteArray(""), "empty file"},
        {"blank.xml", QByteArray(" \r\n\t\n"), "empty file"},
        {"bom.xml", QByteArray("\xef\xbb\xbf\n"), "empty file"},
        {"utf16-blank.xml", QByteArray("\xff\xfe \0\n\0", 6), "empty file"},
        {"cut.xml", QByteArray("<BatteryReport><Battery>"), "unreadable report: "},
        {"pom.xml",
         QByteArray("<?xml version=\"1.0\"?>\n<project xmlns=\"http://maven.apache.org/POM/4.0.0\">"
                    "<modelVersion>4.0.0</modelVersion></project>\n"),
         "not a battery report"},
        {"drawing.xml",
         QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><Battery><Id>1</Id></Battery></svg>"),
         "not a battery report"},
        // Bytes that were never XML: not "Document is empty", which the reader would say.
        {"random.xml", QByteArray("\x8f\x03\xd2gq\x91\x00\x7f\xe4z\x12", 11), "not a battery report"},
        {"notes.xml", QByteArray("battery notes <BatteryReport/>\n"), "not a battery report"},
        {"missing.xml", QByteArray(), "cannot read: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        // QByteArray("") is empty but not null, so empty.xml is written with no bytes; just the
        // default-made QByteArray() leaves its file missing.
        if (!c.bytes.isNull()) {
            testing_support::writeFile(path, c.bytes);
        }
        const Result r = runWith({QStringLiteral("--json"), path});
        EXPECT_EQ(r.code, 1);
        const std::string error = nlohmann::json::parse(r.out).at("reports")[0].at("error");
        // Compared by its start, because after "unreadable report: " come the words of the XML
        // reader.
        EXPECT_TRUE(error.starts_with(c.reason)) << error;
        // The line on standard error has to repeat the JSON's reason in full, after the path.
        EXPECT_EQ(r.err, "ampora: " + path.toStdString() + ": " + error + "\n");
    }
}

// A folder of XML that is not all reports: the others are unreadable, not machines without a battery, and
// the reason is ours, so the table and its messages say it in the interface language while --json keeps it
// English for scripts.
TEST(Cli, AFileThatIsNotAReportIsUnreadableAndSaidInTheInterfaceLanguage)
{
    const testing_support::ScopedEnv german("VANTREL_LOCALE", "de");
    QTemporaryDir dir;
    const QString pom = dir.filePath(QStringLiteral("pom.xml"));
    testing_support::writeFile(pom, "<project><modelVersion>4.0.0</modelVersion></project>");
    // A genuine report beside the other file, so the folder run below has one of each kind.
    QFile::copy(dataPath("one_battery_report.xml"), dir.filePath(QStringLiteral("report.xml")));

    const Result table = runWith({pom});
    EXPECT_EQ(table.code, 1);
    EXPECT_EQ(table.err, "ampora: " + pom.toStdString() + ": kein Batteriebericht\n");
    EXPECT_NE(table.out.find("kein Batteriebericht"), std::string::npos) << table.out;

    const Result summary = runWith({QStringLiteral("--json"), QStringLiteral("--summary"), dir.path()});
    EXPECT_EQ(summary.code, 1);
    const auto json = nlohmann::json::parse(summary.out);
    // The pom file must not raise the number of reports read, as it would if it passed for a
    // machine without a battery.
    EXPECT_EQ(json.at("reportsRead"), 1);
    EXPECT_EQ(json.at("reportsUnreadable"), 1);
    // With --json the message on standard error is English too, although the interface language is
    // still German.
    EXPECT_EQ(summary.err, "ampora: " + pom.toStdString() + ": not a battery report\n");
}

TEST(Cli, TableFitsTheTerminalAndKeepsItsRowsInLine)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    QTemporaryDir dir;
    const QString folder =
        dir.filePath(QStringLiteral("fleet-reports-of-the-north-wing-collected-in-december"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString report = folder + QStringLiteral("/laptop-0007.xml");
    // 25 times eight columns plus four characters of two columns each make 208, more than the
    // widest terminal tried below, so the product has to be cut at all three widths.
    const QByteArray product = QByteArray("Contoso ").repeated(25) + "电池电池";
    testing_support::writeFile(report, "<BatteryReport><SystemProductName>" + product +
                                           "</SystemProductName><Battery><Id>1</Id><Manufacturer>" +
                                           QByteArray("Sunwoda ").repeated(10) +
                                           "</Manufacturer><DesignCapacity>50000</DesignCapacity>"
                                           "<FullChargeCapacity>40000</FullChargeCapacity>"
                                           "<CycleCount>300</CycleCount></Battery></BatteryReport>");
    const QString missing = folder + QStringLiteral("/laptop-0008.xml");

    for (const qsizetype width : {80, 120, 200}) {
        SCOPED_TRACE(width);
        const Result r = runWith({report, missing}, width);
        const std::vector<QString> lines = linesOf(r.out);
        // The header, the battery and the missing report; a long text is cut and does not wrap
        // onto another line.
        ASSERT_EQ(lines.size(), 3u) << r.out;
        for (const QString& line : lines) {
            EXPECT_LE(displayWidth(line), width) << line.toStdString();
        }
        // The capacity starts where its label does.
        const auto columnOf = [](const QString& line, const QString& text) {
            // Measured in terminal columns: an index into the string would be off after a
            // character that takes two.
            return displayWidth(QStringView(line).left(line.indexOf(text)));
        };
        // The label is found by its first three letters.
        EXPECT_EQ(columnOf(lines[0], QStringLiteral("Des")),
                  columnOf(lines[1], QStringLiteral("50\u202F000")));
        EXPECT_TRUE(lines[1].contains(QStringLiteral("\u2026"))) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].contains(QStringLiteral("\u2026"))) << lines[2].toStdString();
    }
    // A path is cut in its middle and keeps its file name.
    const std::vector<QString> wide = linesOf(runWith({report, missing}, 120).out);
    // The source is the row up to the first blank.
    const QString source = wide[1].section(u' ', 0, 0);
    EXPECT_TRUE(source.startsWith(dir.path().left(3))) << source.toStdString();
    // The end of a path tells reports of one folder apart, so it is the middle that gives way.
    EXPECT_TRUE(source.contains(QChar(0x2026)) && source.endsWith(QStringLiteral("-0007.xml")))
        << source.toStdString();
    EXPECT_TRUE(wide[1].contains(QStringLiteral("Contoso"))) << wide[1].toStdString();

    // Not a terminal: nothing is cut, in the table as in CSV and JSON.
    for (const QString& format : {QString(), QStringLiteral("--csv"), QStringLiteral("--json")}) {
        // No width is passed, as when the output goes to a file or a pipe.
        const Result whole = runWith(format.isEmpty() ? QStringList{report} : QStringList{format, report});
        EXPECT_NE(whole.out.find(product.toStdString()), std::string::npos) << whole.out;
        EXPECT_EQ(whole.out.find("\u2026"), std::string::npos);
    }
    // A width must not change JSON, even when one is known.
    EXPECT_EQ(runWith({QStringLiteral("--json"), report}, 80).out,
              runWith({QStringLiteral("--json"), report}).out);
}

TEST(Cli, ChargeCountingBatteryKeepsItsCapacitiesInMah)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    testing_support::SysfsTree tree;
    // Just the charge_ files and no energy_ ones. 4400000 and 3960000 come out as 4400 and 3960
    // mAh, a thousandth of what is in the files.
    tree.supply("BAT0", {{"type", "Battery"}, {"charge_full_design", "4400000"}, {"charge_full", "3960000"}});
    const QStringList root{QStringLiteral("--sysfs-root"), tree.root()};

    const QString table = QString::fromStdString(runWith(root).out);
    EXPECT_TRUE(table.contains(QStringLiteral("4\u202F400 mAh"))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("3\u202F960 mAh")));
    // Turning charge into energy would take a voltage, which is not in the tree, so mWh must not
    // appear anywhere.
    EXPECT_FALSE(table.contains(QStringLiteral("mWh")));

    EXPECT_NE(runWith(QStringList{QStringLiteral("--csv")} + root).out.find(",4400,3960,mAh,"),
              std::string::npos);

    // ordered_json is needed here, since plain json sorts its keys and would hide the order they
    // were written in. The battery is copied out because the parsed document is a temporary.
    const auto battery =
        nlohmann::ordered_json::parse(runWith(QStringList{QStringLiteral("--json")} + root).out)
            .at("reports")[0]
            .at("batteries")[0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : battery.items()) {
        keys.push_back(key);
    }
    // Stops the test before begin() + 5 below could run past the end.
    ASSERT_GE(keys.size(), 5u);
    // The unit has to follow straight after the two capacities, behind manufacturer and chemistry.
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 2, keys.begin() + 5),
              (std::vector<std::string>{"designCapacity", "fullChargeCapacity", "capacityUnit"}));
    EXPECT_EQ(battery.at("designCapacity"), 4400);
    EXPECT_EQ(battery.at("capacityUnit"), "mAh");
}

} // namespace

namespace {

// Every output says which numbers need care and which limit a battery passed: by name for scripts, in the
// interface language under the battery's row in the table.
TEST(Cli, FlagsReachEveryFormat)
{
    // Built by hand and given to the writers directly, so that no file or parser has a part in the
    // result.
    ampora::BatteryReportData data;
    data.productName = QStringLiteral("Book 14");
    ampora::BatteryInfo over;
    over.designCapacity = 50000;
    // 52000 of 50000 is more than the design, and 900 cycles are over the limit of 800: two flags.
    // The second battery, with 45000 and 100 cycles, earns none.
    over.fullChargeCapacity = 52000;
    over.cycleCount = 900;
    ampora::BatteryInfo fine = over;
    fine.fullChargeCapacity = 45000;
    fine.cycleCount = 100;
    data.batteries = {over, fine};
    const ReportOutcome outcome{QStringLiteral("a.xml"), data};
    // No lower bound for health is set, so a flag for low health cannot turn up.
    const ampora::BatteryLimits limits{.warnBelowPercent = std::nullopt, .maxCycles = 800};

    // One complete run of a writer: begin, the outcome, end. The text is taken after end(), so
    // whatever closes the document is in it. The table texts come by value, which lets the
    // Japanese ones be used twice below.
    const auto written = [&](OutputFormat format, TableTexts texts = {},
                             std::optional<qsizetype> width = {}) {
        std::ostringstream out;
        const auto writer = makeReportWriter(format, out, std::move(texts), width, limits);
        writer->begin();
        writer->write(outcome);
        writer->end();
        return out.str();
    };

    const auto json = nlohmann::json::parse(written(OutputFormat::json)).at("reports")[0].at("batteries");
    EXPECT_EQ(json[0].at("flags"), nlohmann::json::parse(R"(["clampedOverDesign","overMaxCycles"])"));
    // A battery in good order has an empty list and not a missing key, so scripts need no special
    // case.
    EXPECT_TRUE(json[1].at("flags").empty());

    const std::vector<QString> csv = linesOf(written(OutputFormat::csv));
    ASSERT_EQ(csv.size(), 3u);
    EXPECT_TRUE(csv[1].endsWith(QStringLiteral(",false,clampedOverDesign overMaxCycles\r")))
        << csv[1].toStdString();
    // The same in CSV: the last cell is empty but its comma is there.
    EXPECT_TRUE(csv[2].endsWith(QStringLiteral(",false,\r"))) << csv[2].toStdString();

    const TableTexts japanese = tableTextsFor(vantrel::VantrelLocale::ja);
    const std::vector<QString> table = linesOf(written(OutputFormat::table, japanese));
    ASSERT_EQ(table.size(), 4u); // the header, the battery, its notes, the other battery
    // The first note has a placeholder that takes 100%, the second the limit itself, 800. The
    // order is that of the flags in JSON.
    EXPECT_EQ(table[2], QStringLiteral("  ") +
                            ampora::fillPlaceholders(ampora::flagStringsJa.clampedOverDesign.view(),
                                                     {QStringLiteral("100%")}) +
                            QStringLiteral(" \u00B7 ") + QStringLiteral("充電回数が 800 回を超えています"));
    // The other battery follows at once, as one without flags gets no line of notes.
    EXPECT_TRUE(table[3].contains(QStringLiteral("100"))) << table[3].toStdString();

    // On a narrow terminal the notes are cut to it, as the table's text columns are.
    const QString cut = linesOf(written(OutputFormat::table, japanese, 40))[2];
    // Most of the text takes two columns per character, so when one column is left over the next
    // character cannot fill it: 39 or 40 are both a proper cut.
    EXPECT_LE(displayWidth(cut), 40) << cut.toStdString();
    EXPECT_GE(displayWidth(cut), 39) << cut.toStdString(); // a wide character does not fit the last column
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
}

} // namespace
