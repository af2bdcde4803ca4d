#pragma once

#include "logic/models/battery_info.h"

#include <QDateTime>
#include <QFuture>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace ampora {

// Adds what the window read to Ampora's capacity log, off the caller's thread and at best effort: a failure
// never reaches the reading, and is logged (qWarning) once per recorder.
class HistoryRecorder {
public:
    using Clock = std::function<QDateTime()>;

    // An empty logPath records nothing.
    explicit HistoryRecorder(QString logPath, Clock clock = {});

    // Returns at once; recordings run one after another on a worker of their own.
    void record(const BatteryReportData& data) noexcept;
    // Blocks until the recordings started so far are done.
    void waitForDone();

private:
    QString logPath_;
    Clock clock_;
    std::shared_ptr<std::atomic<bool>> warned_ = std::make_shared<std::atomic<bool>>(false);
    QFuture<void> last_;
};

} // namespace ampora
