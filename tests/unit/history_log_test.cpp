/*
 * Checks the log that keeps battery capacity readings as lines of JSON. recordSamples turns the
 * batteries of a report into lines marked with batteryKey, and readHistoryLog turns the file back
 * into one history per battery. Some tests write through the first and judge through the second,
 * others plant raw text or odd file entries to see what reading skips and recording refuses.
 * Reading answers trouble with an empty result, recording with a PlatformError. The path tests
 * settle which log belongs to this machine and which to another tree.
 */
#include "logic/history/history_log.h"
#include "logic/report/battery_report_service.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "scoped_env.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gmock/gmock.h>
#include <latch>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace ampora;
using testing_support::ScopedEnv;
using testing_support::writeFile;

namespace {

// Converts an offset to UTC, so "2026-03-02T00:30:00+02:00" becomes 22:30 on 1 March. The rule of
// one sample a day depends on that.
[[nodiscard]] QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

// The model is the same for each battery built here, so keys differ by serial and design capacity
// unless a test changes the model.
[[nodiscard]] BatteryInfo battery(const char* serial, std::int64_t design, std::int64_t full,
                                  std::optional<std::int64_t> cycles = std::nullopt)
{
    BatteryInfo b;
    b.serialNumber = QString::fromUtf8(serial);
    b.model = QStringLiteral("LC14D-24");
    b.designCapacity = design;
    b.fullChargeCapacity = full;
    b.cycleCount = cycles;
    return b;
}

[[nodiscard]] BatteryReportData machine(std::vector<BatteryInfo> batteries)
{
    BatteryReportData data;
    data.batteries = std::move(batteries);
    return data;
}

// Gives empty bytes when the file cannot be opened, so a missing log and an empty one look alike
// to the caller.
[[nodiscard]] QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The log's folder is only named here, not created. Tests that record first therefore also prove
// that recording makes the folder, while tests that plant a file must make it themselves.
class HistoryLog : public ::testing::Test {
protected:
    [[nodiscard]] QString folder() const { return dir_.filePath(QStringLiteral("state/ampora")); }
    [[nodiscard]] QString log() const { return folder() + QStringLiteral("/history.jsonl"); }

    QTemporaryDir dir_;
};

// A key is serial, model and design capacity joined by "|". A missing part stays as an empty
// place, so the number of separators is the same for each battery.
TEST(HistoryLogKey, JoinsSerialModelAndDesignUnambiguously)
{
    // Separators and backslashes inside a part get a backslash before them: "a|b" and "c\" with
    // design 1 give "a\|b|c\\|1". Text parts are cut to 128 UTF-16 units. In the last case the
    // character takes units 128 and 129, so the cut falls back to 127.
    const struct {
        const char* name;
        std::optional<QString> serial;
        std::optional<QString> model;
        std::optional<std::int64_t> design;
        QString key;
    } cases[] = {
        {"all three", QStringLiteral("1187"), QStringLiteral("LC14D-24"), 24000,
         QStringLiteral("1187|LC14D-24|24000")},
        {"none", std::nullopt, std::nullopt, std::nullopt, QStringLiteral("||")},
        {"separators inside", QStringLiteral("a|b"), QStringLiteral("c\\"), 1,
         QStringLiteral("a\\|b|c\\\\|1")},
        {"long parts cut", QString(300, u'x'), std::nullopt, 5, QString(128, u'x') + QStringLiteral("||5")},
        // U+1F50B at the cut is left out whole, never halved.
        {"cut before a surrogate pair", QString(127, u'x') + QStringLiteral("\U0001F50B"), std::nullopt, 5,
         QString(127, u'x') + QStringLiteral("||5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BatteryInfo b;
        b.serialNumber = c.serial;
        b.model = c.model;
        b.designCapacity = c.design;
        EXPECT_EQ(batteryKey(b), c.key);
    }
    // A separator moved between parts makes another key.
    BatteryInfo one;
    // Without escaping, both batteries would give "a|b|c|" and their histories would run together.
    one.serialNumber = QStringLiteral("a|b");
    one.model = QStringLiteral("c");
    BatteryInfo other;
    other.serialNumber = QStringLiteral("a");
    other.model = QStringLiteral("b|c");
    EXPECT_NE(batteryKey(one), batteryKey(other));
}

TEST(HistoryLogPath, FollowsXdgStateHome)
{
    // A fixed home makes the expected fallback path independent of the account that runs the test.
    const ScopedEnv home("HOME", QByteArray("/home/ada"));
    {
        const ScopedEnv state("XDG_STATE_HOME", QByteArray("/var/state"));
        EXPECT_EQ(defaultHistoryLogPath(), QStringLiteral("/var/state/ampora/history.jsonl"));
    }
    // A relative, an empty and an unset value all fall back to the folder under HOME. A relative
    // path would otherwise depend on the directory the program was started in.
    for (const std::optional<QByteArray>& value :
         {std::optional<QByteArray>("relative/state"), std::optional<QByteArray>(""),
          std::optional<QByteArray>()}) {
        const ScopedEnv state("XDG_STATE_HOME", value);
        EXPECT_EQ(defaultHistoryLogPath(), QStringLiteral("/home/ada/.local/state/ampora/history.jsonl"));
    }
}

// Pins the exact bytes of the format, the permissions of what was created, and the way back
// through the reader.
TEST_F(HistoryLog, RecordsOnePrivateLinePerBatteryAndReadsThemBack)
{
    // The second battery has another unit, no model and no cycle count, so it shows the empty
    // place in the key and the null in the line.
    BatteryInfo mah = battery("24501", 7000, 5600);
    mah.capacityUnit = CapacityUnit::mAh;
    mah.model.reset();
    recordSamples(log(), machine({battery("1187", 24000, 19680, 341), mah}), utc("2026-03-01T10:00:00Z"));

    // The order of the fields and the closing newline are part of the format. Both lines carry the
    // time given to the call, not one of their own.
    EXPECT_EQ(
        contents(log()),
        "{\"time\":\"2026-03-01T10:00:00Z\",\"battery\":\"1187|LC14D-24|24000\",\"designCapacity\":24000,"
        "\"fullChargeCapacity\":19680,\"capacityUnit\":\"mWh\",\"cycleCount\":341}\n"
        "{\"time\":\"2026-03-01T10:00:00Z\",\"battery\":\"24501||7000\",\"designCapacity\":7000,"
        "\"fullChargeCapacity\":5600,\"capacityUnit\":\"mAh\",\"cycleCount\":null}\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(log()).constData(), &st), 0);
    // The lines hold serial numbers, so only the owner may read the log or enter its folder.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const std::vector<BatteryHistory> histories = readHistoryLog(log());
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[0].battery, QStringLiteral("1187|LC14D-24|24000"));
    EXPECT_EQ(histories[0].samples, std::vector<CapacitySample>({{utc("2026-03-01T10:00:00Z"), 24000, 19680,
                                                                  341, CapacityUnit::mWh}}));
    EXPECT_EQ(histories[1].samples.at(0).capacityUnit, CapacityUnit::mAh);
    EXPECT_FALSE(histories[1].samples.at(0).cycleCount);
}

// The day is counted in UTC and for each battery on its own; the first reading of a day wins and
// later ones are dropped.
TEST_F(HistoryLog, KeepsAtMostOneSamplePerBatteryPerUtcDay)
{
    // linesAfter is the total in the file, not what the step adds. The fourth step offers A and B,
    // but A already has its line for 1 March, so the total goes from 1 to 2.
    const struct {
        const char* now;
        std::vector<BatteryInfo> batteries;
        int linesAfter;
    } steps[] = {
        {"2026-03-01T00:30:00Z", {battery("A", 24000, 20000)}, 1},
        {"2026-03-01T23:59:59Z", {battery("A", 24000, 19990)}, 1},
        // 00:30 at UTC+02:00 is still the 1st in UTC.
        {"2026-03-02T00:30:00+02:00", {battery("A", 24000, 19990)}, 1},
        // Another battery the same day is its own.
        {"2026-03-01T12:00:00Z", {battery("A", 24000, 19990), battery("B", 24000, 18000)}, 2},
        {"2026-03-02T00:00:01Z", {battery("A", 24000, 19980), battery("B", 24000, 17990)}, 4},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.now);
        recordSamples(log(), machine(step.batteries), utc(step.now));
        EXPECT_EQ(contents(log()).count('\n'), step.linesAfter);
    }
    const auto histories = readHistoryLog(log());
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[0].samples.size(), 2u);
    EXPECT_EQ(histories[0].samples[0].fullChargeCapacity, 20000); // the day's first reading stays
}

// Looking for today's sample and appending one must be a single step across recorders. Otherwise
// two of them could both find the day empty and both write.
TEST_F(HistoryLog, RecordersStartedTogetherStillAddOneSamplePerDay)
{
    // Each recorder opens the log for itself, as separate processes do; they are let go at the same moment.
    constexpr int kRecorders = 16;
    constexpr int kDays = 10;
    for (int day = 1; day <= kDays; ++day) {
        // The latch opens when all 16 threads have arrived. It can be used only once, so each day
        // needs a new one.
        std::latch go(kRecorders);
        std::vector<std::thread> recorders;
        std::atomic<int> failures = 0;
        for (int r = 0; r < kRecorders; ++r) {
            recorders.emplace_back([&, r] {
                go.arrive_and_wait();
                try {
                    // Each recorder offers another value for A, so the lines differ and one cannot
                    // pass for a repeat of another. It does not matter which one wins, only that
                    // one does.
                    recordSamples(log(), machine({battery("A", 24000, 20000 - r), battery("B", 7000, 6000)}),
                                  QDateTime(QDate(2026, 4, day), QTime(9, 0), Qt::UTC));
                } catch (const PlatformError&) {
                    // Counted here because an exception that leaves a thread's function ends the
                    // whole process.
                    ++failures;
                }
            });
        }
        // The threads hold the latch and the counter by reference, so they must end before either
        // is read or goes out of scope.
        for (std::thread& t : recorders) {
            t.join();
        }
        EXPECT_EQ(failures, 0);
    }
    const auto histories = readHistoryLog(log());
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[0].samples.size(), std::size_t{kDays});
    EXPECT_EQ(histories[1].samples.size(), std::size_t{kDays});
    // 16 recorders offer 32 samples a day, and 2 are kept: 20 lines after ten days. Counting raw
    // lines also catches any that the reader would skip.
    EXPECT_EQ(contents(log()).count('\n'), 2 * kDays);
}

// One bad line must cost no more than itself: the good lines around it are still read, and the
// next recording is not swallowed by a torn end.
TEST_F(HistoryLog, SkipsTornAndForeignLinesAndRecordsPastATornOne)
{
    // The digit goes into three places: line('2') is dated 2 January with a full capacity of 20002
    // and 12 cycles.
    const QByteArray good = "{\"time\":\"2026-01-0%1T08:00:00Z\",\"battery\":\"A\",\"designCapacity\":24000,"
                            "\"fullChargeCapacity\":2000%1,\"capacityUnit\":\"mWh\",\"cycleCount\":1%1}";
    const auto line = [&](char day) { return QByteArray(good).replace("%1", QByteArray(1, day)); };
    // Many of these break a single rule: a time without a zone, a time at the epoch, a number as
    // text, a fraction, a negative, a value past 64-bit signed range, an unknown unit. The cycle
    // count may be null but not absent. The overlong key and the 3,000 open brackets check that
    // size and nesting do no harm. Any line taken by mistake would add a sample or a battery and
    // break the counts below.
    const QByteArray foreign[] = {
        "not json at all",
        "[1,2,3]",
        "{\"time\":\"2026-01-01T08:00:00Z\"}",
        "{\"time\":\"2026-01-01T08:00:00\",\"battery\":\"A\",\"designCapacity\":1,\"fullChargeCapacity\":1,"
        "\"capacityUnit\":\"mWh\",\"cycleCount\":1}",
        "{\"time\":\"1970-01-01T00:00:00Z\",\"battery\":\"A\",\"designCapacity\":1,\"fullChargeCapacity\":1,"
        "\"capacityUnit\":\"mWh\",\"cycleCount\":1}",
        "{\"time\":\"2026-01-01T08:00:00Z\",\"battery\":7,\"designCapacity\":1,\"fullChargeCapacity\":1,"
        "\"capacityUnit\":\"mWh\",\"cycleCount\":1}",
        "{\"time\":\"2026-01-01T08:00:00Z\",\"battery\":\"A\",\"designCapacity\":\"24000\","
        "\"fullChargeCapacity\":1,"
        "\"capacityUnit\":\"mWh\",\"cycleCount\":1}",
        "{\"time\":\"2026-01-01T08:00:00Z\",\"battery\":\"A\",\"designCapacity\":1.5,\"fullChargeCapacity\":"
        "1,"
        "\"capacityUnit\":\"mWh\",\"cycleCount\":1}",
        "{\"time\":\"2026-01-01T08:00:00Z\",\"battery\":\"A\",\"designCapacity\":-1,\"fullChargeCapacity\":1,"
        "\"capacityUnit\":\"mWh\",\"cycleCount\":1}",
        "{\"time\":\"2026-01-01T08:00:00Z\",\"battery\":\"A\",\"designCapacity\":18446744073709551615,"
        "\"fullChargeCapacity\":1,\"capacityUnit\":\"mWh\",\"cycleCount\":1}",
        "{\"time\":\"2026-01-01T08:00:00Z\",\"battery\":\"A\",\"designCapacity\":1,\"fullChargeCapacity\":1,"
        "\"capacityUnit\":\"Wh\",\"cycleCount\":1}",
        "{\"time\":\"2026-01-01T08:00:00Z\",\"battery\":\"A\",\"designCapacity\":1,\"fullChargeCapacity\":1,"
        "\"capacityUnit\":\"mWh\"}",
        "{\"time\":\"2026-01-01T08:00:00Z\",\"battery\":\"" + QByteArray(5000, 'k') +
            "\",\"designCapacity\":1,\"fullChargeCapacity\":1,\"capacityUnit\":\"mWh\",\"cycleCount\":1}",
        QByteArray(3000, '['),
    };
    // Day 2 stands before day 1, so the reader has to sort. The last line stops inside a field
    // name and has no newline.
    QByteArray text = line('2') + '\n';
    for (const QByteArray& f : foreign) {
        text += f + '\n';
    }
    text += line('1') + "\n\n" + line('3').left(60); // the last one cut by a crash
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeFile(log(), text);

    auto histories = readHistoryLog(log());
    // One battery means that no foreign line got in under another key.
    ASSERT_EQ(histories.size(), 1u);
    ASSERT_EQ(histories[0].samples.size(), 2u);
    EXPECT_EQ(histories[0].samples[0].time, utc("2026-01-01T08:00:00Z")); // sorted by time
    EXPECT_EQ(histories[0].samples[1].fullChargeCapacity, 20002);

    // The next recording starts on a line of its own; the torn one stays skipped.
    recordSamples(log(), machine({battery("1187", 24000, 19680)}), utc("2026-01-04T08:00:00Z"));
    histories = readHistoryLog(log());
    // Appended straight after the torn text, the new record would have become part of an
    // unreadable line and this battery would be missing.
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[0].samples.size(), 2u);
    EXPECT_EQ(histories[1].battery, QStringLiteral("1187|LC14D-24|24000"));
}

// Histories come in the order their batteries first appear in the file, samples within one by
// time. B leads although A sorts before it by name, and B's samples come out as the 1st and the
// 5th. A null design capacity is accepted.
TEST_F(HistoryLog, GroupsByBatteryInTheOrderFirstSeen)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    QByteArray text;
    for (const auto& [key, day] :
         {std::pair("B", 5), std::pair("A", 3), std::pair("B", 1), std::pair("A", 9)}) {
        text += "{\"time\":\"2026-02-0" + QByteArray::number(day) + "T00:00:00Z\",\"battery\":\"" + key +
                "\",\"designCapacity\":null,\"fullChargeCapacity\":100,\"capacityUnit\":\"mWh\","
                "\"cycleCount\":null}\n";
    }
    writeFile(log(), text);
    const auto histories = readHistoryLog(log());
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[0].battery, QStringLiteral("B"));
    EXPECT_EQ(histories[0].samples[0].time, utc("2026-02-01T00:00:00Z"));
    EXPECT_EQ(histories[1].samples[1].time, utc("2026-02-09T00:00:00Z"));
}

// Reading is bounded: beyond a certain size the oldest lines are given up, so that the newest are
// still reached at a limited cost.
TEST_F(HistoryLog, AHugeLogIsReadFromItsEndOnly)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile file(log());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray old = "{\"time\":\"2020-01-01T00:00:00Z\",\"battery\":\"old\",\"designCapacity\":1,"
                           "\"fullChargeCapacity\":1,\"capacityUnit\":\"mWh\",\"cycleCount\":1}\n";
    for (int i = 0; i < 60'000; ++i) { // about 7 MiB
        file.write(old);
    }
    file.write("{\"time\":\"2026-01-01T00:00:00Z\",\"battery\":\"new\",\"designCapacity\":1,"
               "\"fullChargeCapacity\":1,\"capacityUnit\":\"mWh\",\"cycleCount\":1}\n");
    // Closing flushes the buffered writes; without it the reader could miss the end of the file.
    file.close();
    const auto histories = readHistoryLog(log());
    ASSERT_EQ(histories.size(), 2u);
    // The bounds leave the exact limit open: some old lines must be gone, but more than half must
    // remain. They all share one time, so the reader does not drop repeats; one sample a day is
    // the recorder's rule.
    EXPECT_LT(histories[0].samples.size(), 60'000u);
    EXPECT_GT(histories[0].samples.size(), 30'000u);
    EXPECT_EQ(histories[1].battery, QStringLiteral("new"));
}

TEST_F(HistoryLog, MissingOrOddLogsReadAsEmpty)
{
    EXPECT_TRUE(readHistoryLog(log()).empty());
    // An empty path is what thisMachineLogPath gives for another tree, so reading it has to be
    // harmless.
    EXPECT_TRUE(readHistoryLog(QString()).empty());
    ASSERT_TRUE(QDir().mkpath(log())); // a folder in its place
    EXPECT_TRUE(readHistoryLog(log()).empty());
}

// Recording must refuse an entry that is not an ordinary file of its own, before a byte reaches
// whatever lies behind it.
TEST_F(HistoryLog, NeverWritesThroughALinkOrIntoAFifo)
{
    const QString target = dir_.filePath(QStringLiteral("precious"));
    const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // A hard link is no symbolic link and opens like a plain file, so it needs a check of its own.
    // Opening a FIFO for writing can wait forever for a reader, so that case must fail instead of
    // hanging.
    const struct {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"link to a file", [&] { QFile::link(target, log()); }},
        {"dangling link", [&] { QFile::link(dir_.filePath(QStringLiteral("nowhere")), log()); }},
        {"hard link",
         [&] { ::link(QFile::encodeName(target).constData(), QFile::encodeName(log()).constData()); }},
        {"fifo", [&] { ::mkfifo(QFile::encodeName(log()).constData(), 0600); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the entry of the case before; a link or FIFO cannot be made under a name that is
        // taken.
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        writeFile(target, "untouched\n");
        c.plant();
        EXPECT_THROW(recordSamples(log(), machine({battery("A", 1, 1)}), utc("2026-01-01T00:00:00Z")),
                     PlatformError);
        EXPECT_EQ(contents(target), "untouched\n");
        // Opening the dangling link for creation would have made its target, so that file must
        // still be absent.
        EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("nowhere"))));
    }
    // The log's folder as a link is refused as well.
    QDir(folder()).removeRecursively();
    // The folder was removed just above to free its name for the link.
    ASSERT_TRUE(QFile::link(elsewhere, folder()));
    EXPECT_THROW(recordSamples(log(), machine({battery("A", 1, 1)}), utc("2026-01-01T00:00:00Z")),
                 PlatformError);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

// A plain file named "state" blocks the folder for any user, root included. It also serves the
// last call: with no batteries nothing may be attempted, as an attempt to make the folder would
// throw.
TEST_F(HistoryLog, AFolderThatCannotBeMadeOrWrittenIsAPlatformError)
{
    writeFile(dir_.filePath(QStringLiteral("state")), "a file where the folder would go");
    try {
        recordSamples(log(), machine({battery("A", 1, 1)}), utc("2026-01-01T00:00:00Z"));
        ADD_FAILURE() << "recorded into a file";
    } catch (const PlatformError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("cannot create the folder"));
    }
    // Reading an empty path gives an empty result, but recording to one is an error, so a sample
    // is not lost in silence.
    EXPECT_THROW(recordSamples(QString(), machine({battery("A", 1, 1)}), utc("2026-01-01T00:00:00Z")),
                 PlatformError);
    if (::geteuid() != 0) { // permissions do not stop root
        const QString locked = dir_.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(locked + QStringLiteral("/ampora")));
        // The folder can be entered and listed but takes no new file. The write permission comes
        // back at the end so that the temporary folder can be removed.
        ASSERT_EQ(::chmod(QFile::encodeName(locked + QStringLiteral("/ampora")).constData(), 0500), 0);
        EXPECT_THROW(recordSamples(locked + QStringLiteral("/ampora/history.jsonl"),
                                   machine({battery("A", 1, 1)}), utc("2026-01-01T00:00:00Z")),
                     PlatformError);
        ::chmod(QFile::encodeName(locked + QStringLiteral("/ampora")).constData(), 0700);
    }
    // A machine without batteries records nothing and creates nothing.
    recordSamples(log(), BatteryReportData{}, utc("2026-01-01T00:00:00Z"));
}

} // namespace

// One test of "this machine" for the log it reads, the log it records to and the offer of the daily reading:
// /sys however it is written, named by AMPORA_SYSFS_ROOT or not; anything else is a stand-in tree.
TEST(HistoryLogPath, OnlyThisMachinesTreeRecordsToTheUsersLog)
{
    const ScopedEnv home("HOME", QByteArray("/home/ada"));
    const ScopedEnv state("XDG_STATE_HOME", std::nullopt);
    // Spellings with extra slashes or a dot name the same folder, so the path has to be normalised
    // before it is compared.
    for (const char* root : {"/sys", "/sys/", "//sys/."}) {
        EXPECT_EQ(thisMachineLogPath(QString::fromUtf8(root)), defaultHistoryLogPath()) << root;
        EXPECT_EQ(SysfsReportService(QString::fromUtf8(root)).historyLogPath(), defaultHistoryLogPath())
            << root;
    }
    // For another tree there is no log of this machine, hence the empty path, while the service
    // still has a history file inside that tree.
    EXPECT_EQ(thisMachineLogPath(QStringLiteral("/tmp/tree")), QString());
    EXPECT_EQ(SysfsReportService(QStringLiteral("/tmp/tree")).historyLogPath(),
              QStringLiteral("/tmp/tree/ampora-history.jsonl"));
    // Called without an argument, the root comes from the environment, and naming /sys there
    // counts the same as passing it.
    const ScopedEnv named("AMPORA_SYSFS_ROOT", QByteArray("/sys"));
    EXPECT_EQ(thisMachineLogPath(), defaultHistoryLogPath());
}
