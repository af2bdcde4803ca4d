// Recording as the timer and the user run it: the command, several at once.
#include "cli/cli.h"
#include "cli/cli_options.h"
#include "cli/usage_text.h"
#include "logic/history/history_log.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace ampora;

namespace {

// SAMPLES_DIR has to be a string literal, since it is joined to the path by the compiler.
const QString kSample = QStringLiteral(SAMPLES_DIR "/two-batteries");

class CliRecording : public ::testing::Test {
protected:
    [[nodiscard]] QString state() const { return dir_.filePath(QStringLiteral("state")); }
    [[nodiscard]] QString log() const { return state() + QStringLiteral("/ampora/history.jsonl"); }

    // Starts the command and returns at once, so that several runs can overlap; callers must call
    // waitForFinished() before they read an exit code or output. The history lands under
    // stateHome, and an AMPORA_SYSFS_ROOT set in the developer's shell is taken out so that it
    // cannot affect the run. The fixture owns the process, so the pointer is good until the test
    // ends.
    [[nodiscard]] QProcess* start(const QStringList& arguments, const QString& stateHome)
    {
        auto* p = new QProcess;
        processes_.emplace_back(p);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"), stateHome);
        environment.insert(QStringLiteral("VANTREL_LOCALE"), QStringLiteral("en"));
        environment.remove(QStringLiteral("AMPORA_SYSFS_ROOT"));
        p->setProcessEnvironment(environment);
        p->start(QStringLiteral(AMPORA_EXE), arguments);
        return p;
    }

    QTemporaryDir dir_;
    // Declared after dir_ and so destroyed before it: a process that still runs is killed before
    // its folder is removed.
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(CliRecording, SeveralRecordersAtOnceAddOneSamplePerBatteryAndSayNothing)
{
    std::vector<QProcess*> running;
    // The eight are started before the first wait below; waiting inside this loop would run them
    // one after another, with no contest for the log.
    for (int i = 0; i < 8; ++i) {
        running.push_back(
            start({QStringLiteral("--record"), QStringLiteral("--sysfs-root"), kSample}, state()));
    }
    for (QProcess* p : running) {
        ASSERT_TRUE(p->waitForFinished(60'000));
        EXPECT_EQ(p->exitCode(), 0);
        EXPECT_EQ(p->readAllStandardOutput(), "");
        EXPECT_EQ(p->readAllStandardError(), "");
    }
    const auto histories = readHistoryLog(log());
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[0].battery, QStringLiteral("1187|LC14D-24|24000"));
    EXPECT_EQ(histories[0].samples.size(), 1u);
    EXPECT_EQ(histories[1].samples.size(), 1u);
    QFile file(log());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Counted in the raw file, not in what readHistoryLog() makes of it: two batteries give 2
    // lines, where eight recorders that each appended would leave 16.
    EXPECT_EQ(file.readAll().count('\n'), 2);
}

TEST_F(CliRecording, AFailureToRecordIsToldWithExitOne)
{
    QFile blocker(state());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the state folder would be
    blocker.close();
    QProcess* p = start({QStringLiteral("--record"), QStringLiteral("--sysfs-root"), kSample}, state());
    ASSERT_TRUE(p->waitForFinished(60'000));
    EXPECT_EQ(p->exitCode(), 1);
    EXPECT_THAT(p->readAllStandardError().toStdString(),
                ::testing::StartsWith("ampora: cannot create the folder"));

    // The first process stays owned by processes_ when p is reused. The state folder is a fresh
    // one, so the blocking file cannot be the cause of this failure.
    p = start(
        {QStringLiteral("--record"), QStringLiteral("--sysfs-root"), dir_.filePath(QStringLiteral("none"))},
        dir_.filePath(QStringLiteral("other")));
    ASSERT_TRUE(p->waitForFinished(60'000));
    EXPECT_EQ(p->exitCode(), 1); // the tree cannot be read: nothing to record
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("other/ampora/history.jsonl"))));
}

TEST_F(CliRecording, AHomeThatIsRelativeOrMissingIsRefusedNotWrittenIntoTheWorkingFolder)
{
    // The optional tells a HOME that is set but empty from one that is not set at all.
    for (const std::optional<QString>& home : {std::optional(QStringLiteral("relative-home")),
                                               std::optional(QString()), std::optional<QString>()}) {
        SCOPED_TRACE(home ? home->toStdString() : std::string("(unset)"));
        // start() would set XDG_STATE_HOME, and HOME would then not be put to the test, so the
        // environment is built here without it.
        QProcess p;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_STATE_HOME"));
        environment.remove(QStringLiteral("HOME"));
        if (home) {
            environment.insert(QStringLiteral("HOME"), *home);
        }
        environment.insert(QStringLiteral("VANTREL_LOCALE"), QStringLiteral("en"));
        p.setProcessEnvironment(environment);
        // A relative folder would be created below the working directory, so this one is the empty
        // temporary folder: whatever was written by mistake shows up in the listing at the end.
        p.setWorkingDirectory(dir_.path());
        p.start(QStringLiteral(AMPORA_EXE),
                {QStringLiteral("--record"), QStringLiteral("--sysfs-root"), kSample});
        ASSERT_TRUE(p.waitForFinished(60'000));
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_THAT(p.readAllStandardError().toStdString(),
                    ::testing::HasSubstr("no absolute folder for Ampora's state"));
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

TEST_F(CliRecording, RecordGoesWithNothingElseAndAStandInTreeTableIsNotRecorded)
{
    const QStringList misuses[] = {
        {QStringLiteral("--record"), QStringLiteral("--json")},
        {QStringLiteral("--csv"), QStringLiteral("--record")},
        {QStringLiteral("--record"), QStringLiteral("--html"), QStringLiteral("-")},
        {QStringLiteral("--record"), QStringLiteral("report.xml")},
    };
    // The combinations are refused by the parser itself, whichever option comes first, so no
    // process is needed.
    for (const QStringList& arguments : misuses) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_TRUE(std::holds_alternative<cli::UsageError>(cli::parseCliArguments(arguments)));
    }
    EXPECT_THAT(cli::usageText().toStdString(), ::testing::HasSubstr("--record"));

    QProcess* p = start({QStringLiteral("--json"), QStringLiteral("--sysfs-root"), kSample}, state());
    ASSERT_TRUE(p->waitForFinished(60'000));
    EXPECT_EQ(p->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(log())); // samples are not this machine
}

} // namespace
