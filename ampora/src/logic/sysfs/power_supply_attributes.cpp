/*
 * Holds the table that pairs power_supply attribute names with the units of their values, and
 * hands it out as a read-only view. When a crowded folder's listing was cut, readAttributes()
 * walks the table and reads by name what the listing lacks. batteryFromAttributes() does not
 * consult it: it asks for its own names and does its own scaling, so a unit changed here does not
 * alter those figures.
 */
#include "logic/sysfs/power_supply_attributes.h"

#include <iterator>

namespace ampora {
namespace {

// Each name must match the attribute's file name exactly, since it is appended to the folder path
// as it stands. Keep names unique: readAttributes() does not add what it reads to its set of
// listed names, so a repeated row would show the attribute twice. Row order counts too, as
// attributes recovered after a cut are appended in this order behind the sorted ones. The unit
// gives the raw scale: an energy_full of 50000000 is in µWh, thus 50000 mWh.
constexpr PowerSupplyAttribute kDocumented[] = {
    {u"status", AttributeUnit::text},
    {u"capacity", AttributeUnit::percent},
    {u"capacity_level", AttributeUnit::text},
    {u"energy_now", AttributeUnit::energy},
    {u"energy_avg", AttributeUnit::energy},
    {u"energy_full", AttributeUnit::energy},
    {u"energy_full_design", AttributeUnit::energy},
    {u"energy_empty", AttributeUnit::energy},
    {u"energy_empty_design", AttributeUnit::energy},
    {u"charge_now", AttributeUnit::charge},
    {u"charge_avg", AttributeUnit::charge},
    {u"charge_counter", AttributeUnit::charge},
    {u"charge_full", AttributeUnit::charge},
    {u"charge_full_design", AttributeUnit::charge},
    {u"charge_empty", AttributeUnit::charge},
    {u"charge_empty_design", AttributeUnit::charge},
    {u"power_now", AttributeUnit::power},
    {u"power_avg", AttributeUnit::power},
    {u"current_now", AttributeUnit::current},
    {u"current_avg", AttributeUnit::current},
    {u"current_max", AttributeUnit::current},
    {u"voltage_now", AttributeUnit::voltage},
    {u"voltage_avg", AttributeUnit::voltage},
    {u"voltage_ocv", AttributeUnit::voltage},
    {u"voltage_boot", AttributeUnit::voltage},
    {u"voltage_min", AttributeUnit::voltage},
    {u"voltage_max", AttributeUnit::voltage},
    {u"voltage_min_design", AttributeUnit::voltage},
    {u"voltage_max_design", AttributeUnit::voltage},
    {u"temp", AttributeUnit::temperature},
    {u"temp_ambient", AttributeUnit::temperature},
    {u"temp_min", AttributeUnit::temperature},
    {u"temp_max", AttributeUnit::temperature},
    {u"temp_alert_min", AttributeUnit::temperature},
    {u"temp_alert_max", AttributeUnit::temperature},
    {u"temp_ambient_alert_min", AttributeUnit::temperature},
    {u"temp_ambient_alert_max", AttributeUnit::temperature},
    {u"time_to_empty_now", AttributeUnit::seconds},
    {u"time_to_empty_avg", AttributeUnit::seconds},
    {u"time_to_full_now", AttributeUnit::seconds},
    {u"time_to_full_avg", AttributeUnit::seconds},
    {u"cycle_count", AttributeUnit::cycles},
    {u"charge_control_start_threshold", AttributeUnit::percent},
    {u"charge_control_end_threshold", AttributeUnit::percent},
    {u"charge_start_threshold", AttributeUnit::percent},
    {u"charge_stop_threshold", AttributeUnit::percent},
    {u"charge_behaviour", AttributeUnit::text},
    {u"charge_type", AttributeUnit::text},
    {u"charge_control_limit", AttributeUnit::count},
    {u"charge_control_limit_max", AttributeUnit::count},
    {u"constant_charge_current", AttributeUnit::current},
    {u"constant_charge_current_max", AttributeUnit::current},
    {u"constant_charge_voltage", AttributeUnit::voltage},
    {u"constant_charge_voltage_max", AttributeUnit::voltage},
    {u"charge_term_current", AttributeUnit::current},
    {u"precharge_current", AttributeUnit::current},
    {u"input_current_limit", AttributeUnit::current},
    {u"input_voltage_limit", AttributeUnit::voltage},
    {u"input_power_limit", AttributeUnit::power},
    {u"alarm", AttributeUnit::energyOrCharge},
    {u"capacity_alert_min", AttributeUnit::percent},
    {u"capacity_alert_max", AttributeUnit::percent},
    {u"capacity_error_margin", AttributeUnit::percent},
    {u"health", AttributeUnit::text},
    {u"technology", AttributeUnit::text},
    {u"manufacturer", AttributeUnit::text},
    {u"model_name", AttributeUnit::text},
    {u"serial_number", AttributeUnit::text},
    {u"manufacture_year", AttributeUnit::count},
    {u"manufacture_month", AttributeUnit::count},
    {u"manufacture_day", AttributeUnit::count},
    {u"present", AttributeUnit::flag},
    {u"online", AttributeUnit::flag},
    {u"type", AttributeUnit::text},
    {u"scope", AttributeUnit::text},
    {u"usb_type", AttributeUnit::text},
};

} // namespace

// The view points into a constant array that lives as long as the program, so callers may keep it,
// and the names in it, without copying.
std::span<const PowerSupplyAttribute> documentedAttributes()
{
    // The span takes its length from the array, so a new row needs no count changed elsewhere.
    return kDocumented;
}

} // namespace ampora
