#pragma once

#include "app/app_providers.h"
#include "logic/ampora_app_spec.h"
#include "logic/controller/ampo_controller.h"
#include "logic/controller/failure_wording.h"
#include "logic/controller/momentary_watch.h"
#include "logic/history/history_recorder.h"
#include "logic/platform/daily_reading.h"
#include "logic/report/battery_report_service.h"

namespace ampora {

extern const vantrel::Provider<BatteryReportService> batteryReportServiceProvider;
extern const vantrel::Provider<AmpoController> ampoProvider;
// Why the window's load failed, in the interface language.
extern const vantrel::Provider<FailureWording> failureWordingProvider;
// The daily reading the window offers to turn on.
extern const vantrel::Provider<DailyReading> dailyReadingProvider;
// Keeps the window's charge levels and states current.
extern const vantrel::Provider<MomentaryWatch> momentaryWatchProvider;
// Where the window's successful reads are recorded.
extern const vantrel::Provider<HistoryRecorder> historyRecorderProvider;

} // namespace ampora
