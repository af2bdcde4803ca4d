#include "logic/history/history_recorder.h"

#include "logic/history/history_log.h"

#include <QLoggingCategory>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace ampora {
namespace {

Q_LOGGING_CATEGORY(lcHistory, "ampora.history")

// One worker, never destroyed: recordings keep their order, and a disk that hangs does not hold the exit.
[[nodiscard]] QThreadPool* recorderPool()
{
    static auto* const pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return pool;
}

} // namespace

HistoryRecorder::HistoryRecorder(QString logPath, Clock clock)
    : logPath_(std::move(logPath)), clock_(std::move(clock))
{}

void HistoryRecorder::record(const BatteryReportData& data) noexcept
{
    if (logPath_.isEmpty() || data.batteries.empty()) {
        return;
    }
    const auto warnOnce = [warned = warned_](const char* why) {
        if (!warned->exchange(true)) {
            qCWarning(lcHistory).noquote() << "cannot record the battery history:" << why;
        }
    };
    try {
        // The time is the reading's, taken here; the worker only writes.
        const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTimeUtc();
        last_ = QtConcurrent::run(recorderPool(), [path = logPath_, data, now, warnOnce] {
            try {
                recordSamples(path, data, now);
            } catch (const std::exception& e) {
                warnOnce(e.what());
            }
        });
    } catch (const std::exception& e) {
        warnOnce(e.what());
    }
}

void HistoryRecorder::waitForDone()
{
    last_.waitForFinished();
}

} // namespace ampora
