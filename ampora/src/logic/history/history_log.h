#pragma once

#include "logic/history/capacity_history.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace ampora {

// Ampora's own capacity log, history.jsonl: one JSON object per line, appended, never rewritten.

// $XDG_STATE_HOME/ampora/history.jsonl, else ~/.local/state/ampora/history.jsonl;
// %LOCALAPPDATA%\Vantrel\ampora\history.jsonl on Windows.
[[nodiscard]] QString defaultHistoryLogPath();

// What tells one battery from another across readings: serial, model and design capacity.
[[nodiscard]] QString batteryKey(const BatteryInfo& battery);

// Appends one sample for each battery of `data` that has none yet on `now`'s UTC day. Creates the folder
// (0700) and the file as needed, never through a link. Throws PlatformError when it cannot.
void recordSamples(const QString& logPath, const BatteryReportData& data, const QDateTime& now);

// Every battery's samples in the log, grouped by key in the order first seen, oldest first, read at
// `readAt`. Torn and foreign lines are skipped; a missing or unreadable log is an empty one.
[[nodiscard]] std::vector<BatteryHistory>
readHistoryLog(const QString& logPath, const QDateTime& readAt = QDateTime::currentDateTimeUtc());

} // namespace ampora
