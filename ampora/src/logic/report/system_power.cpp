/*
 * Overwrites a report's mains state, and a lone battery's level and charge state, with one status
 * snapshot, absent values included.
 */
#include "logic/report/system_power.h"

namespace ampora {

void withSystemPowerStatus(BatteryReportData& data, const SystemPowerStatus& status)
{
    data.onMains = status.onMains;
    if (status.noBattery || data.batteries.size() != 1) {
        return;
    }
    BatteryInfo& battery = data.batteries.front();
    battery.chargePercent = status.chargePercent;
    if (status.charging) {
        battery.chargeStatus = ChargeStatus::charging;
    } else if (status.onMains == true) {
        // An empty optional equals no value, so mains power with an unknown percentage gives
        // notCharging, and an unknown mains state reaches the last branch.
        battery.chargeStatus = status.chargePercent == 100 ? ChargeStatus::full : ChargeStatus::notCharging;
    } else if (status.onMains == false) {
        battery.chargeStatus = ChargeStatus::discharging;
    } else {
        battery.chargeStatus = ChargeStatus::unknown;
    }
}

} // namespace ampora
