// The window's successful reads are recorded, and a log that cannot be written is warned of once.
#include "di/ampora_providers.h"
#include "logic/history/history_log.h"
#include "logic/sysfs/sysfs_batteries.h"
#include "message_capture.h"
#include "test_support.h"

#include <QCoro/QCoroTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gmock/gmock.h>

using namespace ampora;

namespace {

const QString kSample = QStringLiteral(SAMPLES_DIR "/two-batteries");

class WindowRecording : public ::testing::Test {
protected:
    // The test does not create state/ampora itself, so a readable log also shows that the
    // directories were made on the way.
    [[nodiscard]] QString log() const { return dir_.filePath(QStringLiteral("state/ampora/history.jsonl")); }

    QTemporaryDir dir_;
};

// A service that reads the two-battery sample after yielding to the event loop, as a real load does.
class SampleService final : public BatteryReportService {
public:
    QCoro::Task<BatteryReportData> load() const override
    {
        QTimer timer;
        timer.start(1);
        co_await timer;
        co_return readSysfsBatteries(kSample);
    }
    QCoro::Task<void> openFullReport() const override { co_return; }
};

TEST_F(WindowRecording, TheWindowsReadsAreRecordedAndAFailureOnlyWarnsOnce)
{
    // A fixed clock lets the recorded time be compared exactly.
    const auto clock = [] { return QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC); };
    {
        auto recorder = std::make_shared<HistoryRecorder>(log(), clock);
        vantrel::ProviderContainer container{
            {{batteryReportServiceProvider,
              std::shared_ptr<BatteryReportService>(std::make_shared<SampleService>())},
             {historyRecorderProvider, recorder}}};
        testing_support::run(container.read(ampoProvider).load());
        // Waits for the recorder, so that the log is not read before the write is through.
        recorder->waitForDone();
        const auto histories = readHistoryLog(log());
        ASSERT_EQ(histories.size(), 2u);
        EXPECT_EQ(histories[1].samples.at(0).fullChargeCapacity, 31680);
        EXPECT_EQ(histories[1].samples.at(0).time, clock());
    }
    // A plain file stands where the log's path needs a directory, so the directories under it
    // cannot be made, whatever rights the test runs with.
    QFile blocker(dir_.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto recorder =
        std::make_shared<HistoryRecorder>(dir_.filePath(QStringLiteral("blocked/ampora/history.jsonl")));
    vantrel::ProviderContainer container{
        {{batteryReportServiceProvider,
          std::shared_ptr<BatteryReportService>(std::make_shared<SampleService>())},
         {historyRecorderProvider, recorder}}};
    // Starts after the first load, so only messages from the two loads below are counted.
    const testing_support::MessageCapture capture;
    // The second load would repeat the warning if it were given per failure. The phase must still
    // be ready, since a failed record must not spoil a successful read, and waiting inside the
    // loop finishes one attempt before the next begins.
    for (int i = 0; i < 2; ++i) {
        testing_support::run(container.read(ampoProvider).load());
        EXPECT_EQ(container.read(ampoProvider).phase(), AmpoPhase::ready);
        recorder->waitForDone();
    }
    EXPECT_EQ(capture.messages().size(), 1);
    // value(0) gives an empty string when nothing was captured, so this check fails instead of
    // reading past the end.
    EXPECT_THAT(capture.messages().value(0).toStdString(),
                ::testing::HasSubstr("cannot record the battery history"));
}

} // namespace
