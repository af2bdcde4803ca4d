#include "cli/cli.h"
#include "scoped_env.h"
#include "test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace ampora::cli;
using testing_support::dataPath;

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

Result runWith(QStringList arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = runCli(arguments, out, err);
    return {code, out.str(), err.str()};
}

TEST(AmporaCli, JsonHasOneEntryPerReportWithErrorsInPlaceOfData)
{
    const QString good = dataPath("report_two_batteries.xml");
    const QString bad = dataPath("report_truncated.xml");
    const Result r = runWith({QStringLiteral("--json"), good, bad, dataPath("report_no_battery.xml")});
    EXPECT_EQ(r.code, 1);
    const auto json = nlohmann::ordered_json::parse(r.out);
    const auto& reports = json.at("reports");
    ASSERT_EQ(reports.size(), 3u);

    EXPECT_EQ(reports[0].at("source"), good.toStdString());
    EXPECT_EQ(reports[0].at("productName"), "Contoso Book 14 & Pen");
    const auto& first = reports[0].at("batteries")[0];
    EXPECT_EQ(first.dump(), R"({"manufacturer":"SMP","chemistry":"LiP","designCapacity":57000,)"
                            R"("fullChargeCapacity":48260,"cycleCount":412,"healthPercent":)" +
                                nlohmann::json(48260.0 / 57000.0 * 100.0).dump() + R"(,"wearPercent":)" +
                                nlohmann::json(100.0 - 48260.0 / 57000.0 * 100.0).dump() +
                                R"(,"grade":"good"})");
    const auto& second = reports[0].at("batteries")[1];
    EXPECT_TRUE(second.at("healthPercent").is_null());
    EXPECT_TRUE(second.at("cycleCount").is_null());
    EXPECT_EQ(second.at("grade"), "unknown");

    EXPECT_EQ(reports[1].size(), 2u);
    EXPECT_TRUE(reports[1].at("error").get<std::string>().starts_with("unreadable report: "));
    EXPECT_TRUE(reports[2].at("batteries").empty());
}

TEST(AmporaCli, CsvQuotesAsRfc4180AndKeepsBatterylessReports)
{
    const Result r = runWith(
        {QStringLiteral("--csv"), dataPath("report_two_batteries.xml"), dataPath("report_no_battery.xml")});
    EXPECT_EQ(r.code, 0);
    std::istringstream lines(r.out);
    std::string header, first, second, none;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, none);
    EXPECT_EQ(header,
              "source,productName,manufacturer,chemistry,designCapacity,fullChargeCapacity,cycleCount,"
              "healthPercent,wearPercent,grade,error\r");
    EXPECT_NE(first.find(",Contoso Book 14 & Pen,SMP,LiP,57000,48260,412,84.66"), std::string::npos) << first;
    EXPECT_NE(second.find(",\"Sunwoda, \"\"Ltd\"\"\",LION,0,21000,,,,unknown,\r"), std::string::npos)
        << second;
    EXPECT_NE(none.find(",Tower 5000,,,,,,,,,\r"), std::string::npos) << none;
}

TEST(AmporaCli, TableShowsOneReadableLinePerBattery)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    const Result r = runWith(
        {dataPath("report_two_batteries.xml"), dataPath("report_no_battery.xml"), dataPath("missing.xml")});
    EXPECT_EQ(r.code, 1);
    const QString out = QString::fromStdString(r.out);
    EXPECT_TRUE(out.contains(QStringLiteral("57\u202F000 mWh"))) << r.out;
    EXPECT_TRUE(out.contains(QStringLiteral("84.7 %")));
    EXPECT_TRUE(out.contains(QStringLiteral("15.3 %")));
    EXPECT_TRUE(out.contains(QStringLiteral("Good")));
    EXPECT_TRUE(out.contains(QStringLiteral("No battery in this report")));
    EXPECT_TRUE(out.contains(QStringLiteral("cannot read")));
}

TEST(AmporaCli, ReadsThisMachineFromTheSysfsRoot)
{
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
    EXPECT_EQ(report.at("batteries")[0].at("grade"), "worn");
}

TEST(AmporaCli, AMissingSysfsRootFailsWithItsReasonInsteadOfShowingNoBattery)
{
    const QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no-such-sys"));
    const std::string reason = "cannot read " + missing.toStdString() + ": No such file or directory";

    const Result flag = runWith({QStringLiteral("--json"), QStringLiteral("--sysfs-root"), missing});
    EXPECT_EQ(flag.code, 1);
    EXPECT_EQ(nlohmann::json::parse(flag.out).at("reports")[0].at("error"), reason);

    const testing_support::ScopedEnv root("AMPORA_SYSFS_ROOT", missing.toUtf8());
    const Result environment = runWith({QStringLiteral("--json")});
    EXPECT_EQ(environment.code, 1);
    EXPECT_EQ(nlohmann::json::parse(environment.out).at("reports")[0].at("error"), reason);

    const Result page = runWith({QStringLiteral("--html"), QStringLiteral("-")});
    EXPECT_EQ(page.code, 1);
    EXPECT_TRUE(page.out.empty());
    EXPECT_EQ(page.err, "ampora: " + reason + "\n");
}

TEST(AmporaCli, UsageErrorsExitWithTwo)
{
    const QStringList cases[] = {
        {QStringLiteral("--json"), QStringLiteral("--csv")},
        {QStringLiteral("--bogus")},
        {QStringLiteral("--sysfs-root")},
        {QStringLiteral("--sysfs-root=")},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const Result r = runWith(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("Usage: ampora"), std::string::npos);
    }
    EXPECT_EQ(runWith({QStringLiteral("--version")}).out, "0.1.0\n");
    EXPECT_EQ(runWith({QStringLiteral("--help")}).code, 0);
}

} // namespace
