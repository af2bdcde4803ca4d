#pragma once

#include "logic/models/battery_info.h"
#include "logic/report/system_power_status.h"

namespace ampora {

// `status` put on the report's batteries. Windows sums up all batteries in one status, so a level and a
// state are given to a lone battery only; with several, only the mains is known.
void withSystemPowerStatus(BatteryReportData& data, const SystemPowerStatus& status);

} // namespace ampora
