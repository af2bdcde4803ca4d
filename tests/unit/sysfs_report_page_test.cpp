/*
 * Plants small sysfs-like trees on disk, reads them back and checks the HTML battery page made
 * from them, then the service that saves this page and opens it. The page tests go straight from
 * readSysfsBatteryPage to buildBatteryReportPage. The service tests share a fixture whose tree,
 * report folder and list of opened addresses its helpers use. There a service is built on the
 * tree, openFullReport is run to its end, and only then are the saved file, the folder's
 * permissions and the recorded addresses checked.
 */
#include "logic/report/report_page_store.h"
#include "logic/sysfs/sysfs_batteries.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "page/battery_report_page.h"
#include "sysfs_tree.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gmock/gmock.h>

using namespace ampora;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::SysfsTree;

namespace {

// waitFor never returns from a failed task, so the failure is caught inside and handed out as its text.
QCoro::Task<std::optional<QString>> failureOf(QCoro::Task<void> task)
{
    try {
        // The task is a by-value parameter, so it lives in this coroutine's frame across the
        // suspension; a reference to the caller's temporary could dangle.
        co_await std::move(task);
    } catch (const PlatformError& e) {
        co_return QString::fromStdString(e.what());
    } catch (...) {
        // Any other exception also becomes a text, so the comparison in the test fails and shows
        // it.
        co_return QStringLiteral("(not a PlatformError)");
    }
    // Success is the empty optional, which stays distinct from a failure with an empty text.
    co_return std::nullopt;
}

[[nodiscard]] QString readText(const QString& path)
{
    QFile f(path);
    // EXPECT, since ASSERT needs a function returning void; after a failed open the test goes on
    // with an empty text.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The gmock substring matchers work on std::string, not on QString.
[[nodiscard]] std::string utf8(const QString& s)
{
    return s.toStdString();
}

constexpr auto kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr auto kOpenToAll = kPrivate | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::ExeOther;

[[nodiscard]] QFileDevice::Permissions ownerAndOthers(const QString& path)
{
    const QFileDevice::Permissions all = QFileInfo(path).permissions();
    // ReadUser & co. mirror the owner's bits for the current user; only the owner, group and others count.
    return all & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

TEST(SysfsBatteryPage, ReadsEveryAttributeAndKeepsOddValuesFromTheFigures)
{
    SysfsTree tree;
    tree.product("Odd Machine");
    // One battery per odd reading; none of them may show a health figure.
    tree.supply("BAT0", {{"type", "Battery"}, {"energy_full", "43000000"}}); // no design
    // Design alone gives no ratio: the text cannot become a number, so there is nothing to divide
    // by 50000000.
    tree.supply("BAT1", {{"type", "Battery"}, {"energy_full_design", "50000000"}, {"energy_full", "lots"}});
    // Taken as it stands, this would be a health of -0.8 %.
    tree.supply("BAT2",
                {{"type", "Battery"}, {"energy_full_design", "50000000"}, {"energy_full", "-400000"}});
    // About 10^20, past the signed 64-bit maximum of about 9.2 × 10^18.
    tree.supply(
        "BAT3",
        {{"type", "Battery"}, {"energy_full_design", "50000000"}, {"energy_full", "99999999999999999999"}});
    // A design of zero would be the divisor of the health ratio.
    tree.supply("BAT4", {{"type", "Battery"}, {"energy_full_design", "0"}, {"energy_full", "43000000"}});
    tree.supply("BAT5", {{"type", "Battery"}, {"energy_full_design", "50000000"}});
    // A value the driver refuses to give, as a broken link stands for here.
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/energy_full"),
                            tree.supplyFolder("BAT5") + QStringLiteral("/energy_full")));
    // Not attributes: a sub-folder and the summary of the others.
    ASSERT_TRUE(QDir().mkpath(tree.supplyFolder("BAT5") + QStringLiteral("/power")));
    tree.supply("BAT5", {{"uevent", "POWER_SUPPLY_NAME=BAT5"}});

    const BatteryPageData data = readSysfsBatteryPage(tree.root());
    EXPECT_EQ(data.productName, QStringLiteral("Odd Machine"));
    ASSERT_EQ(data.batteries.size(), 6u);
    for (const BatteryDetails& b : data.batteries) {
        SCOPED_TRACE(b.supplyName.toStdString());
        EXPECT_EQ(b.info.healthPercent(), std::nullopt);
    }
    // Batteries come in name order, so index 5 is BAT5; the size assertion above keeps this index
    // in range.
    const BatteryDetails& unreadable = data.batteries[5];
    QStringList names;
    for (const SysfsAttribute& a : unreadable.attributes) {
        names << a.name;
    }
    // The names come sorted. The power sub-folder is left out, while the broken link keeps its
    // place and merely has no value.
    EXPECT_EQ(names.join(u' '), QStringLiteral("energy_full energy_full_design type uevent"));
    EXPECT_EQ(unreadable.attributes[0].value, std::nullopt);

    const QString page = buildBatteryReportPage(data, {});
    // One dash for each of the six batteries.
    EXPECT_EQ(page.count(QStringLiteral("<span class=\"health\">—</span>")), 6);
    // A bad reading forced into the range 0 to 100 would print one of its ends, and those start
    // with 0 or 1.
    EXPECT_THAT(utf8(page), Not(HasSubstr("<span class=\"health\">0")));
    EXPECT_THAT(utf8(page), Not(HasSubstr("<span class=\"health\">1")));
    EXPECT_THAT(utf8(page), HasSubstr("could not be read"));
    // The raw text stays visible beside its note, although it is kept out of the figures.
    EXPECT_THAT(utf8(page), HasSubstr("<td class=\"muted\">lots<span class=\"note\">unexpected value"));
}

// The samples stand for real machines in the README; they must keep showing what they promise.
TEST(SysfsSamples, ShowTheirBatteriesButNotTheMouse)
{
    struct Case {
        const char* sample;
        std::vector<HealthGrade> grades;
    };
    const Case cases[] = {
        {"healthy-laptop", {HealthGrade::excellent}},
        {"worn-laptop", {HealthGrade::worn}},
        {"two-batteries", {HealthGrade::good, HealthGrade::replace}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const QString root = QStringLiteral(SAMPLES_DIR "/") + QString::fromUtf8(c.sample);
        const BatteryReportData data = readSysfsBatteries(root);
        EXPECT_TRUE(data.productName.has_value());
        // Comparing whole vectors checks the number of batteries and their order along with the
        // grades.
        std::vector<HealthGrade> grades;
        for (const BatteryInfo& b : data.batteries) {
            grades.push_back(gradeFor(b.healthPercent()));
            // The optionals are tested for presence; a cycle count of 0 in a sample would fail
            // here, as the reader treats it as absent.
            EXPECT_TRUE(b.manufacturer && b.chemistry && b.cycleCount);
        }
        EXPECT_EQ(grades, c.grades);

        // Made to look like a real kernel's: every value is one the page understands.
        const QString page = buildBatteryReportPage(readSysfsBatteryPage(root), {});
        EXPECT_THAT(utf8(page), Not(HasSubstr("unexpected value")));
        EXPECT_THAT(utf8(page), Not(HasSubstr("could not be read")));
        // The name prefix of a wireless device's battery, which has to be filtered out before the
        // page is built.
        EXPECT_THAT(utf8(page), Not(HasSubstr("hidpp")));
    }
}

class OpenFullReport : public ::testing::Test {
protected:
    OpenFullReport()
    {
        tree.product("Lumentra 14");
        // 53190000 of 57000000 is a health of about 93.3 %.
        tree.supply("BAT0", {{"type", "Battery"},
                             {"energy_full_design", "57000000"},
                             {"energy_full", "53190000"},
                             {"serial_number", "3021"}});
    }

    [[nodiscard]] SysfsReportService service(std::function<bool(const QUrl&)> opener) const
    {
        SysfsReportService::Options options;
        options.reportFolder = folder;
        options.openUrl = std::move(opener);
        options.renderPage = [](const BatteryPageData& data) { return buildBatteryReportPage(data, {}); };
        // A fixed clock at two hours (7200 s) east of UTC makes the printed time and offset
        // predictable.
        options.clock = [] { return QDateTime(QDate(2024, 5, 1), QTime(14, 3), QTimeZone(7200)); };
        return SysfsReportService(tree.root(), options);
    }

    [[nodiscard]] std::optional<QString> open(const SysfsReportService& s) const
    {
        // A service passed as a temporary lives until the calling expression ends, and run blocks
        // until the task is done, so the task does not outlive it.
        return testing_support::run(failureOf(s.openFullReport()));
    }

    SysfsTree tree;
    QTemporaryDir home;
    // Initializers run in declaration order: home must stand before folder, and folder before
    // page. Neither level below home exists yet, so the service has to create both.
    QString folder = home.path() + QStringLiteral("/cache/ampora");
    QString page = folder + QStringLiteral("/battery-report.html");
    std::vector<QUrl> opened;
    // Captures this, so the recorder must not be called after the fixture is gone.
    std::function<bool(const QUrl&)> recorder = [this](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
};

TEST_F(OpenFullReport, WritesThePageToAPrivateFolderAndHandsItToTheBrowser)
{
    EXPECT_EQ(open(service(recorder)), std::nullopt);

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(page));
    EXPECT_EQ(ownerAndOthers(folder), kPrivate);
    const QString html = readText(page);
    EXPECT_THAT(utf8(html), HasSubstr("<h1>Lumentra 14</h1>"));
    EXPECT_THAT(utf8(html), HasSubstr("2024-05-01 14:03 (UTC+02:00)"));
    EXPECT_THAT(utf8(html), HasSubstr("3021"));
}

TEST_F(OpenFullReport, ReplacesTheLastPageAndClosesAFolderLeftOpen)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder exists beforehand with 0755, so the service has to tighten it to 0700 and not
    // just create it that way.
    ASSERT_TRUE(QFile::setPermissions(folder, kOpenToAll));
    EXPECT_EQ(open(service(recorder)), std::nullopt);

    tree.product("Renamed Machine");
    // A second service on the same folder, with one text changed; finding both new texts and not
    // the old name shows that the page was rendered afresh.
    SysfsReportService::Options german;
    german.reportFolder = folder;
    german.openUrl = recorder;
    german.renderPage = [](const BatteryPageData& data) {
        BatteryPageTexts t;
        t.gradeExcellent = QStringLiteral("Ausgezeichnet");
        return buildBatteryReportPage(data, t);
    };
    EXPECT_EQ(open(SysfsReportService(tree.root(), german)), std::nullopt);

    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(ownerAndOthers(folder), kPrivate);
    const QString html = readText(page);
    EXPECT_THAT(utf8(html), HasSubstr("Renamed Machine"));
    EXPECT_THAT(utf8(html), HasSubstr("Ausgezeichnet"));
    EXPECT_THAT(utf8(html), Not(HasSubstr("Lumentra 14")));
    // Replaced in one step: no temporary file is left beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("battery-report.html")});
}

TEST_F(OpenFullReport, FailsClearlyWhenNothingOpensThePageButKeepsIt)
{
    EXPECT_EQ(open(service([](const QUrl&) { return false; })),
              QStringLiteral("no program could open the battery report; it is saved as ") + page);
    EXPECT_TRUE(QFile::exists(page));
}

TEST_F(OpenFullReport, FailsClearlyWhenThePageCannotBeWrittenAndOpensNothing)
{
    // The parent is created first, so the file planted at the folder's own name is the sole
    // obstacle.
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/cache")));
    testing_support::writeFile(folder, "a file where the folder should be");

    EXPECT_EQ(open(service(recorder)), QStringLiteral("cannot create the folder ") + folder +
                                           QStringLiteral(": a file of that name is in the way"));
    EXPECT_TRUE(opened.empty());
}

TEST(DefaultReportFolder, IsTheUsersOwnCacheFolder)
{
    // qgetenv gives an empty array for an unset variable as well as for an empty one, so the set
    // check is needed to restore the right state.
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet("XDG_CACHE_HOME") ? std::optional(qgetenv("XDG_CACHE_HOME")) : std::nullopt;
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    // EXPECT and not ASSERT: an early return would leave the changed variable to later tests in
    // this process.
    EXPECT_EQ(defaultReportFolder(), cache.path() + QStringLiteral("/ampora"));
    if (saved) {
        qputenv("XDG_CACHE_HOME", *saved);
    } else {
        qunsetenv("XDG_CACHE_HOME");
    }
}

} // namespace
