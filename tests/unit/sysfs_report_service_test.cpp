/*
 * Builds small sysfs trees in temporary folders and checks what the battery reader makes of them:
 * capacities in mWh, texts, flags, attribute lists, history and failures. Some tests write files
 * and read them back through readSysfsBatteries, readSysfsBatteryPage or the asynchronous service;
 * others hand batteryFromAttributes a lookup over a map and touch no files. A value that cannot be
 * used is expected to be absent while the battery itself stays listed, whereas a tree that cannot
 * be listed is expected to fail with a reason. The parameterised tests run once for each way of
 * keeping path lookups inside the root.
 */
#include "logic/history/battery_story.h"
#include "logic/history/history_log.h"
#include "logic/parser/battery_report_parser.h"
#include "logic/sysfs/sysfs_batteries.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "sysfs_tree.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace ampora;

namespace {

using Attributes = std::map<QString, QByteArray>;

using testing_support::SysfsTree;

// Writes attributes whose values are exact bytes (no newline added), for the odd-value cases.
void writeAttributes(const SysfsTree& sys, const char* supply, const Attributes& attributes)
{
    // The supply's folder has to exist before its files are written; the assertion ends only this
    // helper, so the calling test goes on after a failure here.
    const QString folder = sys.supplyFolder(supply);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [attribute, value] : attributes) {
        testing_support::writeFile(folder + u'/' + attribute, value);
    }
}

// The supplies are created in the order CMB0, BAT1, BAT0, so the expected order BAT0, BAT1, CMB0
// comes from sorting by name and not from creation.
TEST(SysfsReportService, ReadsSystemBatteriesInNameOrderAndSkipsOtherSupplies)
{
    SysfsTree sys;
    sys.product("ThinkPad T14 Gen 3");
    // Charge figures become energy through the design voltage: 4000000 µAh × 11400000 µV ÷ 10⁹
    // gives 45600 mWh, and 3000000 µAh gives 34200 mWh.
    sys.supply("CMB0", {{"type", "Battery"},
                        {"charge_full_design", "4000000"},
                        {"charge_full", "3000000"},
                        {"voltage_min_design", "11400000"},
                        {"technology", "Unknown"},
                        {"cycle_count", "0"}});
    // Without a voltage there is no way to energy, so 5000000 µAh is only divided by 1000 to give
    // 5000. The explicit System scope has to count the same as the missing scope of BAT0 and CMB0.
    sys.supply("BAT1", {{"type", "Battery"},
                        {"scope", "System"},
                        {"charge_full_design", "5000000"},
                        {"charge_full", "4000000"},
                        {"serial_number", "   "}});
    // The padded manufacturer and serial number check that surrounding spaces are trimmed. Energy
    // figures need no voltage: 57000000 µWh ÷ 1000 is 57000 mWh.
    sys.supply("BAT0", {{"type", "Battery"},
                        {"manufacturer", " SMP "},
                        {"serial_number", "  1187 "},
                        {"model_name", "5B10W13930"},
                        {"technology", "Li-poly"},
                        {"energy_full_design", "57000000"},
                        {"energy_full", "48260000"},
                        {"cycle_count", "412"}});
    // Two supplies that must be left out for different reasons: this one by its type, the next by
    // its Device scope although its type is Battery.
    sys.supply("AC", {{"type", "Mains"}, {"online", "1"}});
    sys.supply("hidpp_battery_0", {{"type", "Battery"}, {"scope", "Device"}, {"energy_full_design", "1000"}});

    const BatteryReportData data = testing_support::run(SysfsReportService(sys.root()).load());
    EXPECT_EQ(data.productName, QStringLiteral("ThinkPad T14 Gen 3"));
    // This has to stop the test on a wrong count, because the lines below index three entries.
    ASSERT_EQ(data.batteries.size(), 3u);

    const BatteryInfo& energy = data.batteries[0]; // BAT0: µWh → mWh
    EXPECT_EQ(energy.manufacturer, QStringLiteral("SMP"));
    EXPECT_EQ(energy.chemistry, QStringLiteral("Li-poly"));
    EXPECT_EQ(energy.designCapacity, 57000);
    EXPECT_EQ(energy.fullChargeCapacity, 48260);
    EXPECT_EQ(energy.cycleCount, 412);
    EXPECT_EQ(energy.serialNumber, QStringLiteral("1187"));
    EXPECT_EQ(energy.model, QStringLiteral("5B10W13930"));

    const BatteryInfo& noVoltage = data.batteries[1]; // BAT1: mAh, but the ratio holds
    EXPECT_EQ(noVoltage.designCapacity, 5000);
    EXPECT_EQ(noVoltage.fullChargeCapacity, 4000);
    // Both capacities carry the same unit, so it cancels out: 4000 ÷ 5000 is 80 %. The dereference
    // relies on both being present.
    EXPECT_DOUBLE_EQ(*noVoltage.healthPercent(), 80.0);
    EXPECT_FALSE(noVoltage.serialNumber); // blank
    EXPECT_FALSE(noVoltage.model);

    const BatteryInfo& charge = data.batteries[2]; // CMB0: µAh × µV ÷ 10⁹
    EXPECT_EQ(charge.designCapacity, 45600);
    EXPECT_EQ(charge.fullChargeCapacity, 34200);
    EXPECT_FALSE(charge.chemistry);  // "Unknown"
    EXPECT_FALSE(charge.cycleCount); // 0: not counted by the driver
}

TEST(SysfsReportService, OddValuesAreLeftAbsentRatherThanInvented)
{
    // Each row lists raw bytes and the three figures expected from them, where nullopt means the
    // figure must be absent. In the overflow row the design charge is the largest signed 64-bit
    // value, which parses by itself but no longer fits once multiplied by the voltage; the full
    // charge beside it must still give 4000000 × 11400000 ÷ 10⁹ = 45600, so one bad figure does
    // not spoil its neighbour.
    const struct {
        const char* name;
        Attributes attributes;
        std::optional<std::int64_t> design;
        std::optional<std::int64_t> full;
        std::optional<std::int64_t> cycles;
    } cases[] = {
        {"non-numeric",
         {{QStringLiteral("energy_full_design"), "abc"}, {QStringLiteral("energy_full"), "12x"}},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"negative",
         {{QStringLiteral("energy_full_design"), "50000000"},
          {QStringLiteral("energy_full"), "-1"},
          {QStringLiteral("cycle_count"), "-3"}},
         50000,
         std::nullopt,
         std::nullopt},
        {"beyond 64 bits",
         {{QStringLiteral("energy_full_design"), "99999999999999999999999"}},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"charge overflowing with voltage",
         {{QStringLiteral("charge_full_design"), "9223372036854775807"},
          {QStringLiteral("charge_full"), "4000000"},
          {QStringLiteral("voltage_min_design"), "11400000"}},
         std::nullopt,
         45600,
         std::nullopt},
        {"empty",
         {{QStringLiteral("energy_full_design"), ""}, {QStringLiteral("cycle_count"), "\n"}},
         std::nullopt,
         std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so that an attribute left by an earlier row cannot fill a gap
        // in this one.
        const SysfsTree sys;
        Attributes attributes = c.attributes;
        // The rows leave the type out because it is the same for each; without it the supply would
        // not be recognised as a battery.
        attributes[QStringLiteral("type")] = "Battery";
        writeAttributes(sys, "BAT0", attributes);
        const BatteryReportData data = readSysfsBatteries(sys.root());
        // Even the rows with no usable figure keep their battery in the list; only its figures go
        // missing.
        ASSERT_EQ(data.batteries.size(), 1u);
        EXPECT_EQ(data.batteries[0].designCapacity, c.design);
        EXPECT_EQ(data.batteries[0].fullChargeCapacity, c.full);
        EXPECT_EQ(data.batteries[0].cycleCount, c.cycles);
        // No product name is planted in these trees, so it has to stay absent too.
        EXPECT_FALSE(data.productName);
    }
}

// A charge limit set below 100 % makes a full charge look smaller than the battery can hold; only a real
// percentage counts, under the generic name first.
TEST(SysfsReportService, ReadsTheChargeLimitAndTheManufactureDate)
{
    // Each row gives the attributes, the expected limit and the expected ISO date. The limit 250
    // is dropped and not clamped to 100. A date needs year, month and day that together exist in
    // the calendar, so 30 February and a lone year give nothing, while 2021, 3, 9 is padded to
    // 2021-03-09.
    const struct {
        const char* name;
        Attributes attributes;
        std::optional<std::int64_t> endThreshold;
        std::optional<QString> manufactured;
    } cases[] = {
        {"generic limit", {{QStringLiteral("charge_control_end_threshold"), "80\n"}}, 80, std::nullopt},
        {"older name", {{QStringLiteral("charge_stop_threshold"), "60"}}, 60, std::nullopt},
        {"generic wins",
         {{QStringLiteral("charge_control_end_threshold"), "90"},
          {QStringLiteral("charge_stop_threshold"), "60"}},
         90,
         std::nullopt},
        {"not a percentage",
         {{QStringLiteral("charge_control_end_threshold"), "250"}},
         std::nullopt,
         std::nullopt},
        {"a date",
         {{QStringLiteral("manufacture_year"), "2021"},
          {QStringLiteral("manufacture_month"), "3"},
          {QStringLiteral("manufacture_day"), "9"}},
         std::nullopt,
         QStringLiteral("2021-03-09")},
        {"no such date",
         {{QStringLiteral("manufacture_year"), "2021"},
          {QStringLiteral("manufacture_month"), "2"},
          {QStringLiteral("manufacture_day"), "30"}},
         std::nullopt,
         std::nullopt},
        {"a year only", {{QStringLiteral("manufacture_year"), "2021"}}, std::nullopt, std::nullopt},
        // Read in 2026: a battery made then is possible, one from a later year or before 1990 is not.
        {"made the year it was read",
         {{QStringLiteral("manufacture_year"), "2026"},
          {QStringLiteral("manufacture_month"), "12"},
          {QStringLiteral("manufacture_day"), "1"}},
         std::nullopt,
         QStringLiteral("2026-12-01")},
        {"a year after the reading",
         {{QStringLiteral("manufacture_year"), "2027"},
          {QStringLiteral("manufacture_month"), "1"},
          {QStringLiteral("manufacture_day"), "1"}},
         std::nullopt,
         std::nullopt},
        {"a five-digit year",
         {{QStringLiteral("manufacture_year"), "12026"},
          {QStringLiteral("manufacture_month"), "5"},
          {QStringLiteral("manufacture_day"), "5"}},
         std::nullopt,
         std::nullopt},
        {"a year past any count",
         {{QStringLiteral("manufacture_year"), "99999999999"},
          {QStringLiteral("manufacture_month"), "5"},
          {QStringLiteral("manufacture_day"), "5"}},
         std::nullopt,
         std::nullopt},
        {"before 1990",
         {{QStringLiteral("manufacture_year"), "1989"},
          {QStringLiteral("manufacture_month"), "5"},
          {QStringLiteral("manufacture_day"), "5"}},
         std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The decoder asks for attributes by name through this function, so the map can stand in
        // for files. The fixed reading date keeps the year rows stable: with 2026 as the year of
        // reading, December 2026 passes although it lies after 1 June, and 2027 does not.
        const BatteryInfo info = batteryFromAttributes(
            [&](const QString& name) -> std::optional<QByteArray> {
                const auto it = c.attributes.find(name);
                // Returning nullopt for an unknown name is how the lookup says that the attribute
                // does not exist, which differs from an attribute with an empty value.
                return it == c.attributes.end() ? std::nullopt : std::optional(it->second);
            },
            QDate(2026, 6, 1));
        EXPECT_EQ(info.chargeEndThreshold, c.endThreshold);
        EXPECT_EQ(info.manufactureDate, c.manufactured);
        const auto flags = batteryFlags(info, {});
        // The flag must appear exactly when a limit was read and is below 100: 80, 60 and 90 raise
        // it, the rejected 250 does not. The presence check comes first so that an absent limit is
        // not dereferenced.
        EXPECT_EQ(std::find(flags.begin(), flags.end(), BatteryFlag::chargeLimitActive) != flags.end(),
                  c.endThreshold && *c.endThreshold < 100);
    }
}

// The kernel and a report that give the same figures get the same flags, so the same notes.
TEST(SysfsReportService, FlagsTheFiguresAReportWouldGiveAlike)
{
    // Capacities are kept as mWh text so that one row can feed both sources. The huge design is
    // chosen to survive the step to µWh: 9223372036854775 with 000 appended is still just below
    // the signed 64-bit maximum of 9223372036854775807, so it parses and is flagged as implausible
    // instead of going missing.
    const struct {
        const char* name;
        const char* design; // mWh
        const char* full;
        const char* cycles;
        std::vector<BatteryFlag> flags;
    } cases[] = {
        {"plain", "57000", "48000", "300", {}},
        {"a full charge of 0", "57000", "0", "300", {BatteryFlag::fullChargeZero}},
        {"a design no battery has", "9223372036854775", "48000", "300", {BatteryFlag::designImplausible}},
        {"a full charge no battery has", "57000", "10000001", "300", {BatteryFlag::fullChargeImplausible}},
        {"cycles no battery lives through", "57000", "48000", "99999999", {BatteryFlag::cyclesImplausible}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The report takes the row's digits unchanged, as its capacities are read as mWh.
        const BatteryReportData report = parseBatteryReportXml(
            QStringLiteral("<BatteryReport><Batteries><Battery><Id>1</Id><DesignCapacity>%1</DesignCapacity>"
                           "<FullChargeCapacity>%2</FullChargeCapacity><CycleCount>%3</CycleCount></Battery>"
                           "</Batteries></BatteryReport>")
                .arg(QString::fromLatin1(c.design), QString::fromLatin1(c.full),
                     QString::fromLatin1(c.cycles)));
        ASSERT_EQ(report.batteries.size(), 1u);
        const BatteryInfo& fromReport = report.batteries[0];
        // Appending three zeros turns mWh into µWh, so 57000 becomes 57000000 and must come back
        // as 57000. Cycles have no unit and get only the newline.
        const Attributes attributes{{QStringLiteral("energy_full_design"), QByteArray(c.design) + "000\n"},
                                    {QStringLiteral("energy_full"), QByteArray(c.full) + "000\n"},
                                    {QStringLiteral("cycle_count"), QByteArray(c.cycles) + '\n'}};
        const BatteryInfo fromKernel =
            batteryFromAttributes([&](const QString& name) -> std::optional<QByteArray> {
                const auto it = attributes.find(name);
                return it == attributes.end() ? std::nullopt : std::optional(it->second);
            });
        // The figures are compared before the flags, so that a difference in reading shows up as
        // such and not merely as a different flag.
        EXPECT_EQ(fromKernel.designCapacity, fromReport.designCapacity);
        EXPECT_EQ(fromKernel.fullChargeCapacity, fromReport.fullChargeCapacity);
        EXPECT_EQ(fromKernel.cycleCount, fromReport.cycleCount);
        // The whole list is compared, so an extra flag fails the row just as a missing one does;
        // the plain row expects none.
        EXPECT_EQ(batteryFlags(fromReport, {}), c.flags);
        EXPECT_EQ(batteryFlags(fromKernel, {}), c.flags);
    }
}

// The kernel's number as the kernel takes it, but a sign in it is quoted, as a report's would be; the
// space around it and leading zeros are not.
TEST(SysfsReportService, AFigureWrittenWithMoreThanDigitsIsQuoted)
{
    // Design and cycles carry a plus sign, the full charge a leading space and a leading zero. All
    // three must still be read as numbers: 57000, 48000 and 300.
    const Attributes attributes{{QStringLiteral("energy_full_design"), "+57000000\n"},
                                {QStringLiteral("energy_full"), " 048000000\n"},
                                {QStringLiteral("cycle_count"), "+300"}};
    const BatteryInfo info = batteryFromAttributes([&](const QString& name) -> std::optional<QByteArray> {
        const auto it = attributes.find(name);
        return it == attributes.end() ? std::nullopt : std::optional(it->second);
    });
    EXPECT_EQ(info.designCapacity, 57000);
    // The quoted text is the attribute without its newline and before the division by 1000, so it
    // is still in µWh.
    EXPECT_EQ(info.readFrom[Figure::designCapacity], QStringLiteral("+57000000"));
    EXPECT_EQ(info.fullChargeCapacity, 48000);
    EXPECT_FALSE(info.readFrom[Figure::fullChargeCapacity]);
    EXPECT_EQ(info.cycleCount, 300);
    // The flags are compared in order, design before cycles, and the full charge must add none.
    EXPECT_EQ(batteryFlags(info, {}),
              (std::vector{BatteryFlag::designDigitsOnly, BatteryFlag::cyclesDigitsOnly}));
}

TEST(SysfsReportService, AnAttributeThatFailsToReadIsAbsent)
{
    SysfsTree sys;
    sys.supply("BAT0", {{"type", "Battery"}, {"energy_full", "1"}});
    // A folder in place of a file fails on read, as a driver answering ENODEV does.
    QDir().mkpath(sys.supplyFolder("BAT0") + QStringLiteral("/energy_full_design"));
    // The attribute that cannot be read costs only its own figure: the call does not throw and the
    // battery remains.
    const BatteryReportData data = readSysfsBatteries(sys.root());
    ASSERT_EQ(data.batteries.size(), 1u);
    EXPECT_FALSE(data.batteries[0].designCapacity);
}

// An empty folder has no class/power_supply in it, which counts as a machine without batteries and
// not as a failure.
TEST(SysfsReportService, AMachineWithoutPowerSuppliesHasNoBattery)
{
    const QTemporaryDir empty;
    const BatteryReportData data = readSysfsBatteries(empty.path());
    EXPECT_FALSE(data.hasBatteries());
    EXPECT_FALSE(data.productName);
}

// waitFor never returns from a failed task, so the failure is caught inside and handed out as its text.
QCoro::Task<std::optional<QString>> loadFailure(const SysfsReportService& service)
{
    // The service is held by reference across the co_await, so the caller has to keep it alive
    // until this task has finished.
    try {
        (void)co_await service.load();
    } catch (const PlatformError& e) {
        co_return QString::fromStdString(e.what());
    } catch (const BatteryReportException& e) {
        co_return e.message();
    } catch (...) {
        // Any other exception becomes a text that no row expects, so the comparison fails visibly
        // instead of the exception being lost inside the task.
        co_return QStringLiteral("(neither a PlatformError nor a BatteryReportException)");
    }
    // Reaching this point means the load succeeded, with or without batteries.
    co_return std::nullopt;
}

TEST(SysfsReportService, AMissingOrUnreadableTreeIsAFailureWithItsReason)
{
    // Each row plants something at the root path and gives the expected message, in which %1
    // stands for the temporary folder. The message must name the very path that failed, root or
    // power_supply, along with the system's reason.
    const struct {
        const char* name;
        std::function<void(const QString& root)> plant;
        QString failure; // empty: no failure, no battery
    } cases[] = {
        {"no such root", [](const QString&) {},
         QStringLiteral("cannot read %1/root: No such file or directory")},
        {"root is a file", [](const QString& root) { testing_support::writeFile(root, "x"); },
         QStringLiteral("cannot read %1/root: Not a directory")},
        {"power_supply is a file",
         [](const QString& root) {
             // The parent folder is real, so the failure comes from power_supply itself and not
             // from a missing class folder.
             QDir().mkpath(root + QStringLiteral("/class"));
             testing_support::writeFile(root + QStringLiteral("/class/power_supply"), "x");
         },
         QStringLiteral("cannot read %1/root/class/power_supply: Not a directory")},
        {"power_supply is a link to itself",
         [](const QString& root) {
             // The link's target is its own name, relative to the folder it stands in, so
             // resolving it never ends and the system gives up with an error. That must not be
             // mistaken for an absent folder, which would count as no battery.
             QDir().mkpath(root + QStringLiteral("/class"));
             QFile::link(QStringLiteral("power_supply"), root + QStringLiteral("/class/power_supply"));
         },
         QStringLiteral("cannot read %1/root/class/power_supply: Too many levels of symbolic links")},
        {"no power_supply folder, as in a container", [](const QString& root) { QDir().mkpath(root); },
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir dir;
        // Only the parent exists at this point; the root is left for the row to create, which the
        // first row deliberately does not.
        const QString root = dir.filePath(QStringLiteral("root"));
        c.plant(root);
        const SysfsReportService service(root);
        // An empty expected text turns into nullopt, which is what loadFailure returns for a load
        // that succeeded.
        EXPECT_EQ(testing_support::run(loadFailure(service)),
                  c.failure.isEmpty() ? std::nullopt : std::optional(c.failure.arg(dir.path())));
    }
}

TEST(SysfsReportService, ADriverThatDoesNotAnswerFailsTheLoadAtTheLimit)
{
    // The worker is left asleep: it cannot be stopped, and the load must not wait for it.
    SysfsReportService::Options stuck;
    // The replacement reader ignores its path and sleeps for 5 s, well past the 1 s limit set
    // below, so its empty result comes too late to be the answer.
    stuck.readBatteries = [](const QString&) {
        QThread::sleep(5);
        return BatteryReportData{};
    };
    stuck.readLimit = std::chrono::seconds(1);
    const SysfsReportService service(QStringLiteral("/nowhere"), stuck);
    EXPECT_EQ(testing_support::run(loadFailure(service)),
              std::optional(QStringLiteral("the battery drivers did not answer within 1 s")));
}

// Reads each path both ways: with the kernel keeping lookups in the root, and with the fallback check.
class HostileSysfsTree : public ::testing::TestWithParam<SysfsConfinement> {
protected:
    void SetUp() override
    {
        // A second temporary folder holds the file that must not be reached; it lies outside the
        // tree's root, so a value read from it would prove that a lookup had left the root.
        ASSERT_TRUE(outside_.isValid());
        testing_support::writeFile(secret(), "TOP-SECRET\n");
    }

    [[nodiscard]] QString secret() const { return outside_.filePath(QStringLiteral("shadow")); }

    QTemporaryDir outside_;
    SysfsTree sys_;
};

// One device folder gathers ordinary values, links that lead outside, a pipe and an overlong
// value. The ordinary ones must be read as usual while the others are listed without a value.
TEST_P(HostileSysfsTree, NeverLeavesTheRootNorWaitsNorCutsAValue)
{
    // As in a real /sys: the class entries are relative links into devices/.
    const QString device = sys_.root() + QStringLiteral("/devices/platform/PNP0C0A:00/power_supply/BAT0");
    ASSERT_TRUE(QDir().mkpath(device));
    ASSERT_TRUE(QDir().mkpath(sys_.root() + QStringLiteral("/class/power_supply")));
    // The target is stored exactly as given, which the relative links below depend on. The
    // assertion inside ends only this lambda, not the test.
    const auto link = [&](const QString& target, const QString& at) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0)
            << at.toStdString();
    };
    // Two class entries lead to the same device. It must be reported once, under BAT0, or the same
    // battery would be counted twice.
    link(QStringLiteral("../../devices/platform/PNP0C0A:00/power_supply/BAT0"), sys_.supplyFolder("BAT0"));
    link(QStringLiteral("../../devices/platform/PNP0C0A:00/power_supply/BAT0"),
         sys_.supplyFolder("BAT0-again"));
    const auto attribute = [&](const char* name, const QByteArray& value) {
        testing_support::writeFile(device + u'/' + QString::fromLatin1(name), value);
    };
    attribute("type", "Battery\n");
    attribute("energy_full", "43000000\n");
    attribute("technology", "Li-ion\n");
    // The value must be dropped as a whole, since its first part would look like a real but wrong
    // serial number.
    attribute("serial_number", QByteArray(5000, 'S')); // longer than any sysfs value
    // Three ways out of the root: an absolute target, a relative one that climbs up with .. steps,
    // and an absolute one that starts with .. steps. At the top of the file system .. stays where
    // it is, so the third would also reach the outside file if followed normally.
    link(secret(), device + QStringLiteral("/manufacturer"));
    link(QDir(device).relativeFilePath(secret()), device + QStringLiteral("/model_name"));
    link(QStringLiteral("/../../../..") + secret(), device + QStringLiteral("/cycle_count"));
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(device + QStringLiteral("/energy_full_design")).constData(), 0600),
              0);
    link(QStringLiteral("../.."), device + QStringLiteral("/device")); // a folder link: not an attribute

    const BatteryPageData page = readSysfsBatteryPage(sys_.root(), GetParam());
    ASSERT_EQ(page.batteries.size(), 1u);
    const BatteryDetails& battery = page.batteries[0];
    EXPECT_EQ(battery.supplyName, QStringLiteral("BAT0"));
    EXPECT_FALSE(battery.info.manufacturer);
    EXPECT_FALSE(battery.info.designCapacity);
    EXPECT_FALSE(battery.info.cycleCount);
    EXPECT_EQ(battery.info.fullChargeCapacity, 43000);
    EXPECT_EQ(battery.info.chemistry, QStringLiteral("Li-ion"));
    QStringList shown;
    for (const SysfsAttribute& a : battery.attributes) {
        // The question mark stands for an attribute that is listed but has no readable value,
        // which keeps it apart from one that is not listed at all.
        shown << a.name + u'=' + a.value.value_or(QStringLiteral("?"));
    }
    // The attributes are not sorted here, so the name order is part of what is checked. The folder
    // link called device must be missing altogether, unlike the links to files, which appear with
    // a question mark.
    EXPECT_EQ(shown.join(u' '),
              QStringLiteral("cycle_count=? energy_full=43000000 energy_full_design=? "
                             "manufacturer=? model_name=? serial_number=? technology=Li-ion "
                             "type=Battery"));

    const BatteryReportData data = readSysfsBatteries(sys_.root(), GetParam());
    ASSERT_EQ(data.batteries.size(), 1u);
    // The short report and the detailed page must decode the same device to equal battery
    // information, whichever confinement is in use.
    EXPECT_EQ(data.batteries[0], battery.info);
}

TEST_P(HostileSysfsTree, ACrowdedFolderCostsABoundedListingButHidesNoKnownAttributeNorBattery)
{
    sys_.supply("BAT0", {{"type", "Battery"},
                         {"status", "Discharging"},
                         {"energy_full", "43000000"},
                         {"energy_full_design", "50000000"}});
    // 5000 extra files take the folder far past the listing limit, so most of its entries cannot
    // be listed.
    for (int i = 0; i < 5000; ++i) {
        testing_support::writeFile(sys_.supplyFolder("BAT0") + QStringLiteral("/extra_") + QString::number(i),
                                   "1");
    }
    const SysfsReader reader(sys_.root(), GetParam());
    const SysfsListing listing = reader.list(QStringLiteral("class/power_supply/BAT0"));
    // The listing stops exactly at the limit and says that it was cut; the parent folder, with its
    // single entry, must not say so.
    EXPECT_EQ(listing.entries.size(), static_cast<std::size_t>(SysfsReader::kMaxFolderEntries));
    EXPECT_TRUE(listing.cut);
    EXPECT_FALSE(reader.list(QStringLiteral("class/power_supply")).cut);

    // Whatever the listing reached, the known attributes are read by name.
    const BatteryPageData page = readSysfsBatteryPage(sys_.root(), GetParam());
    ASSERT_EQ(page.batteries.size(), 1u);
    QStringList known;
    for (const SysfsAttribute& a : page.batteries[0].attributes) {
        // Which of the extra files were listed depends on the order the file system gives them in,
        // so they are left out of the comparison.
        if (!a.name.startsWith(QStringLiteral("extra_"))) {
            known << a.name + u'=' + a.value.value_or(QStringLiteral("?"));
        }
    }
    known.sort();
    EXPECT_EQ(known.join(u' '), QStringLiteral("energy_full=43000000 energy_full_design=50000000 "
                                               "status=Discharging type=Battery"));
    // The 4 covers the case in which none of the known attributes was within the listing and all
    // of them were added by name.
    EXPECT_LE(page.batteries[0].attributes.size(),
              static_cast<std::size_t>(SysfsReader::kMaxFolderEntries) + 4);
    EXPECT_EQ(page.batteries[0].info.fullChargeCapacity, 43000);

    // A power_supply folder past the limit would hide batteries: it is a failure that says why.
    for (int i = 0; i < SysfsReader::kMaxFolderEntries; ++i) {
        // As many files as the limit allows, plus the BAT0 folder already there, make one entry
        // too many.
        testing_support::writeFile(
            sys_.root() + QStringLiteral("/class/power_supply/extra_") + QString::number(i), "1");
    }
    try {
        (void)readSysfsBatteries(sys_.root(), GetParam());
        // Reaching this line means that no exception came. A shortened list must not pass for a
        // complete one, because a battery beyond the cut would vanish without notice.
        ADD_FAILURE() << "a cut list of power supplies was read as the whole";
    } catch (const PlatformError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("more than 1024 entries")) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Confinement, HostileSysfsTree,
                         ::testing::Values(SysfsConfinement::kernel, SysfsConfinement::pathCheck),
                         [](const ::testing::TestParamInfo<SysfsConfinement>& param) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return param.param == SysfsConfinement::kernel ? "kernel" : "pathCheck";
                         });

TEST(SysfsReportService, AStandInTreeCarriesItsOwnPast)
{
    testing_support::SysfsTree sys;
    sys.supply("BAT0", {{"type", "Battery"},
                        {"serial_number", "7"},
                        {"energy_full_design", "50000000"},
                        {"energy_full", "45000000"}});
    // One history record on one line. Its battery key has to match the battery planted above:
    // serial number 7 and a design of 50000000 µWh, which is 50000 mWh. The capacity of 46000
    // differs from the present 45000, as an earlier reading would.
    testing_support::writeFile(
        sys.root() + QStringLiteral("/ampora-history.jsonl"),
        "{\"time\":\"2026-12-01T10:00:00Z\",\"battery\":\"7||50000\",\"designCapacity\":50000,"
        "\"fullChargeCapacity\":46000,\"capacityUnit\":\"mWh\",\"cycleCount\":null}\n");
    const SysfsReportService service(sys.root());
    EXPECT_EQ(service.historyLogPath(), sys.root() + QStringLiteral("/ampora-history.jsonl"));
    const BatteryReportData data = testing_support::run(service.load());
    // The history is asked for with the loaded data, so the load has to come first; the result has
    // one entry, for the one battery.
    const std::vector<BatteryHistory> past = testing_support::run(service.readHistory(data));
    ASSERT_EQ(past.size(), 1u);
    EXPECT_EQ(past[0].battery, batteryKey(data.batteries[0]));
    // The real /sys root uses the default log path instead of a file inside the root.
    EXPECT_EQ(SysfsReportService(QStringLiteral("/sys")).historyLogPath(), defaultHistoryLogPath());
}

} // namespace
