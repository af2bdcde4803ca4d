#include "logic/history/history_log.h"

namespace ampora {

// Placeholders until the log lands: nothing is recorded and nothing read.
QString defaultHistoryLogPath()
{
    return {};
}

QString batteryKey(const BatteryInfo&)
{
    return {};
}

void recordSamples(const QString&, const BatteryReportData&, const QDateTime&) {}

std::vector<BatteryHistory> readHistoryLog(const QString&)
{
    return {};
}

} // namespace ampora
