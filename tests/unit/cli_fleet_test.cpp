// A thousand varied reports in a folder tree, read in one call: every format gives the right rows, flags,
// summary and exit status.
#include "cli/cli.h"
#include "cli_run.h"
#include "scoped_env.h"
#include "test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace ampora::cli;

namespace {

// Five shares no factor with the eight variants, so every 40 reports pair each product with each
// variant once. A thousand reports hold 125 of each variant.
constexpr int kReports = 1000;
constexpr int kProducts = 5;

// What each report holds, by its number: eight variants in turn, five products across them.
enum Variant {
    // The order matters: report i gets the variant i % 8, and a duplicate copies the report two
    // places before it, which is an emptyDate one. Moving an entry changes what the duplicates
    // repeat.
    normal,
    twoBatteries,
    overDesign,
    relative,
    cyclesZero,
    emptyDate,
    html,
    duplicate,
    kVariants
};

// Zeros pad the number to the twelve digits of the last GUID group, so report 7 ends in
// 000000000007. The capital letters and the braces are what a duplicate drops.
[[nodiscard]] QByteArray guidOf(int i)
{
    return QByteArray("{0D1F2E3C-0000-4000-8000-") + QByteArray::number(i).rightJustified(12, '0') + '}';
}

// Health falls with the report's number, from 100 % to 42 %.
[[nodiscard]] int fullOf(int i)
{
    // The batteries that use this have a design capacity of 50000, so 500 is one point of health:
    // report 20 gets 30000, exactly 60 %, and report 29 gets 21000, which is 42 %. Report 30
    // starts again at 100 %.
    return 50000 - (i % 30) * 1000;
}

// The serial number is written with two leading spaces, and the JSON check wants none in the
// output. The last argument goes in as raw XML ahead of the capacities.
[[nodiscard]] QByteArray battery(int serial, int design, int full, int cycles, const QByteArray& more = {})
{
    return "<Battery><Id>CTS 5B10</Id><Manufacturer>SMP</Manufacturer><SerialNumber>  " +
           QByteArray::number(serial) + "</SerialNumber><ManufactureDate>2024-03-01</ManufactureDate>" +
           "<Chemistry>LiP</Chemistry>" + more + "<DesignCapacity>" + QByteArray::number(design) +
           "</DesignCapacity><FullChargeCapacity>" + QByteArray::number(full) +
           "</FullChargeCapacity><CycleCount>" + QByteArray::number(cycles) + "</CycleCount></Battery>";
}

// Builds the report from its number alone, so expectedWith() can count the same folder without
// reading it. Report 7 repeats report 5: the same computer, product, battery and GUID value.
[[nodiscard]] QByteArray report(int i)
{
    const auto variant = static_cast<Variant>(i % kVariants);
    if (variant == html) {
        return "<!DOCTYPE html>\n<html><head><meta charset=utf-8><title>Battery report</title></head>";
    }
    // A duplicate repeats the report before the HTML one, its GUID in other letters and without braces.
    const int source = variant == duplicate ? i - 2 : i;
    QByteArray guid = guidOf(source);
    if (variant == duplicate) {
        // Drops the first and last characters, the braces: 38 characters become 36.
        guid = guid.toLower().mid(1, guid.size() - 2);
    }
    QByteArray batteries;
    // The HTML case has returned above and a duplicate has moved back to emptyDate, so only normal
    // reaches the default.
    switch (static_cast<Variant>(source % kVariants)) {
    case twoBatteries:
        // The second serial number lies 100000 higher, beyond any report number. Both batteries
        // share capacity and cycles, so a limit flags both or neither.
        batteries = battery(source, 50000, fullOf(source), 100 + source) +
                    battery(source + 100000, 50000, fullOf(source), 100 + source);
        break;
    case overDesign:
        batteries = battery(source, 50000, 52000, 10);
        break;
    case relative:
        batteries = battery(source, 100, 90, 50, "<RelativeCapacity>1</RelativeCapacity>");
        break;
    case cyclesZero:
        // A count of 0 is expected as cyclesUnknown. The health is 80 %, clear of the limits used
        // below.
        batteries = battery(source, 50000, 40000, 0);
        break;
    case emptyDate:
        // replace() changes nothing when it finds no match, so this text must equal what battery()
        // writes, letter for letter.
        batteries = battery(source, 50000, fullOf(source), 100 + source)
                        .replace("<ManufactureDate>2024-03-01</ManufactureDate>", "<ManufactureDate/>");
        break;
    default:
        batteries = battery(source, 50000, fullOf(source), 100 + source);
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BatteryReport><ReportInformation><ReportGuid>" +
           guid +
           "</ReportGuid><ScanTime>2026-12-01T09:14:02</ScanTime></ReportInformation><SystemInformation>"
           "<ComputerName>PC-" +
           QByteArray::number(source) + "</ComputerName><SystemManufacturer>Contoso</SystemManufacturer>" +
           "<SystemProductName>Book " + QByteArray::number(source % kProducts) +
           "</SystemProductName></SystemInformation><Batteries>" + batteries + "</Batteries></BatteryReport>";
}

using Result = testing_support::CliResult;

// The folder is written once for the whole suite, and its tests only read it.
class CliFleet : public ::testing::Test {
protected:
    // Ten sites of a hundred reports; the names sort in report order.
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        for (int i = 0; i < kReports; ++i) {
            const QString site = dir_->filePath(QStringLiteral("site-%1").arg(i / 100));
            QDir().mkpath(site);
            // The leading zero keeps report-09 ahead of report-10, so a walk by name meets an
            // original before its duplicate.
            testing_support::writeFile(
                site + QStringLiteral("/report-%1.xml").arg(i % 100, 2, 10, QChar(u'0')), report(i));
        }
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }

    static Result run(QStringList arguments)
    {
        // The reports lie one level down, in the site folders, so the walk has to be recursive.
        arguments << QStringLiteral("--recursive") << dir_->path();
        return testing_support::runAmpora(arguments);
    }

    static inline QTemporaryDir* dir_ = nullptr;
};

// What the folder holds, counted from the generator's own rules.
struct Expected {
    int reports = 0; // read or not, duplicates left out
    int unreadable = 0;
    int batteries = 0;
    int withoutDate = 0;
    // Counted per battery, not per report. A flag that nothing raises may have a key with no count
    // only if something reads it, so add() touches the map just when the flag applies.
    std::map<std::string, int> flags;
    std::map<std::string, int> perProduct;
};

// Applies the generator's rules without running the program: 875 reports without the duplicates,
// 125 of them unreadable, and 875 batteries in the other 750. It holds for warnBelow up to 80 and
// maxCycles from 50, because only the plain variants are tested against the limits, and the rest
// go down to 80 % and up to 50 cycles.
[[nodiscard]] Expected expectedWith(double warnBelow, int maxCycles)
{
    Expected e;
    for (int i = 0; i < kReports; ++i) {
        const auto variant = static_cast<Variant>(i % kVariants);
        if (variant == duplicate) {
            continue;
        }
        ++e.reports;
        if (variant == html) {
            ++e.unreadable;
            continue;
        }
        const int count = variant == twoBatteries ? 2 : 1;
        e.batteries += count;
        e.withoutDate += variant == emptyDate ? 1 : 0;
        e.perProduct["Book " + std::to_string(i % kProducts)] += count;
        const auto add = [&](const char* flag, bool when) {
            if (when) {
                e.flags[flag] += count;
            }
        };
        add("clampedOverDesign", variant == overDesign);
        add("relativeCapacity", variant == relative);
        add("cyclesUnknown", variant == cyclesZero);
        const bool plain = variant == normal || variant == twoBatteries || variant == emptyDate;
        // Both limits are strict: report 80 has exactly 60 % and is not below 60, and report 800
        // has 900 cycles and is not over 900.
        add("belowThreshold", plain && fullOf(i) / 500.0 < warnBelow);
        add("overMaxCycles", plain && 100 + i > maxCycles);
    }
    return e;
}

TEST_F(CliFleet, EveryFormatGivesTheRightRowsFlagsAndStatus)
{
    const Expected expected = expectedWith(60.0, 900);
    const QStringList limits = {QStringLiteral("--warn-below"), QStringLiteral("60"),
                                QStringLiteral("--max-cycles"), QStringLiteral("900")};

    const Result json = run(QStringList{QStringLiteral("--json")} + limits);
    EXPECT_EQ(json.code, 1); // the HTML reports are unreadable, which wins over the limits
    const auto reports = nlohmann::json::parse(json.out).at("reports");
    ASSERT_EQ(static_cast<int>(reports.size()), expected.reports);
    int batteries = 0;
    int errors = 0;
    int withoutDate = 0;
    std::map<std::string, int> flags;
    std::string previous;
    for (const auto& r : reports) {
        const std::string source = r.at("source");
        // A strictly rising order also rules out a source that comes twice. The empty start sorts
        // before any path.
        EXPECT_LT(previous, source) << "out of order";
        previous = source;
        if (r.contains("error")) {
            EXPECT_EQ(r.at("error"), "this is the HTML report; save it with /xml");
            ++errors;
            continue;
        }
        for (const auto& b : r.at("batteries")) {
            ++batteries;
            withoutDate += b.at("manufactureDate").is_null() ? 1 : 0;
            EXPECT_EQ(b.at("serialNumber").get<std::string>().find(' '), std::string::npos);
            for (const auto& flag : b.at("flags")) {
                ++flags[flag.get<std::string>()];
            }
        }
    }
    EXPECT_EQ(errors, expected.unreadable);
    EXPECT_EQ(batteries, expected.batteries);
    EXPECT_EQ(withoutDate, expected.withoutDate);
    EXPECT_EQ(flags, expected.flags);

    // CSV: a header, a row per battery and one per unreadable report, and the same flags.
    const Result csv = run(QStringList{QStringLiteral("--csv")} + limits);
    EXPECT_EQ(csv.code, 1);
    std::istringstream lines(csv.out);
    // Starts at -1 so that the header is not counted as a row.
    int rows = -1;
    std::map<std::string, int> csvFlags;
    for (std::string line; std::getline(lines, line); ++rows) {
        // The flags are the last column, separated by spaces. Reading word by word also drops a
        // carriage return at the end of the line. The header adds the word flags, which is erased
        // below.
        std::istringstream strings(line.substr(line.rfind(',') + 1));
        for (std::string word; strings >> word;) {
            ++csvFlags[word];
        }
    }
    csvFlags.erase("flags");
    EXPECT_EQ(rows, expected.batteries + expected.unreadable);
    EXPECT_EQ(csvFlags, expected.flags);

    // The table: a line per battery and per failure, and one of notes under each flagged battery.
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    const Result table = run(limits);
    EXPECT_EQ(table.code, 1);
    int notes = 0;
    int tableRows = 0;
    std::istringstream tableLines(table.out);
    // Two leading spaces mark a line of notes; the rest are the header, the batteries and the
    // failures.
    for (std::string line; std::getline(tableLines, line);) {
        (line.starts_with("  ") ? notes : tableRows) += 1;
    }
    // The 1 is the header line: 1 + 875 + 125 = 1001.
    EXPECT_EQ(tableRows, 1 + expected.batteries + expected.unreadable);
    EXPECT_GT(notes, 0);
}

TEST_F(CliFleet, TheSummaryGroupsByProductAndTheStatusFollowsTheLimits)
{
    const Expected expected = expectedWith(60.0, 900);
    const Result summary =
        run({QStringLiteral("--summary"), QStringLiteral("--json"), QStringLiteral("--warn-below"),
             QStringLiteral("60"), QStringLiteral("--max-cycles"), QStringLiteral("900")});
    EXPECT_EQ(summary.code, 1);
    const auto j = nlohmann::json::parse(summary.out);
    EXPECT_EQ(j.at("reportsUnreadable"), expected.unreadable);
    EXPECT_EQ(j.at("reportsRead"), expected.reports - expected.unreadable);
    std::map<std::string, int> perProduct;
    int below = 0;
    int over = 0;
    for (const auto& g : j.at("groups")) {
        perProduct[g.at("name").get<std::string>()] = g.at("batteries");
        below += g.at("belowThreshold").get<int>();
        over += g.at("overMaxCycles").get<int>();
        EXPECT_TRUE(g.at("worstMachine").get<std::string>().starts_with("PC-"));
    }
    EXPECT_EQ(perProduct, expected.perProduct);
    // at() throws when no battery has the flag, so the limits must be ones that some battery
    // breaks.
    EXPECT_EQ(below, expected.flags.at("belowThreshold"));
    EXPECT_EQ(over, expected.flags.at("overMaxCycles"));

    // The status without the unreadable ones: 3 past a limit, 0 within them.
    QTemporaryDir readable;
    // Forty reports hold each pair of variant and product once. The lowest health is 42 %, in
    // report 29, and the highest count 137 cycles, in report 37, so the limits 60 and 120 are
    // broken while 40 and 1000 are kept. The duplicates stay in and must not change the status.
    for (int i = 0; i < 40; ++i) {
        if (i % kVariants != html) {
            testing_support::writeFile(
                readable.filePath(QStringLiteral("r%1.xml").arg(i, 3, 10, QChar(u'0'))), report(i));
        }
    }
    const auto status = [&](const QStringList& options) {
        std::ostringstream out;
        std::ostringstream err;
        return runCli(options + QStringList{QStringLiteral("--summary"), readable.path()}, out, err);
    };
    EXPECT_EQ(status({}), 0);
    EXPECT_EQ(status({QStringLiteral("--warn-below"), QStringLiteral("60")}), 3);
    EXPECT_EQ(status({QStringLiteral("--max-cycles"), QStringLiteral("120")}), 3);
    EXPECT_EQ(
        status({QStringLiteral("--warn-below"), QStringLiteral("40"), QStringLiteral("--max-cycles=1000")}),
        0);
}

} // namespace
