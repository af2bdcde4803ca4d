/*
 * Turns a word the kernel reports about a power supply into the user's language. A constant table
 * pairs an attribute name and the kernel's exact spelling with a pointer to the field holding its
 * translation. The lookup scans that table and applies the pointer it finds to the language table
 * the caller passed in, so one list of pairs serves whichever language is chosen. A pair that is
 * not listed comes back as the kernel wrote it.
 */
#include "l10n/kernel_value_strings.h"

#include <array>

namespace ampora {
namespace {

// One row of the lookup. Attribute and value form the key together, because the same word occurs
// under several attributes: "Unknown" is listed for status, capacity_level and health, and "Full"
// for status and capacity_level.
struct KnownValue {
    // Both views point at string literals, which live as long as the program, so the rows own
    // nothing and the table can be constexpr.
    QStringView attribute;
    QStringView value;
    // A pointer to a member names a field without naming a language; it yields a text only once it
    // is applied to a particular KernelValueStrings.
    vantrel::UiText KernelValueStrings::*text;
};

// The values the kernel's power_supply class defines, spelled as it writes them.
constexpr std::array kKnownValues{
    KnownValue{u"status", u"Charging", &KernelValueStrings::statusCharging},
    KnownValue{u"status", u"Discharging", &KernelValueStrings::statusDischarging},
    KnownValue{u"status", u"Not charging", &KernelValueStrings::statusNotCharging},
    KnownValue{u"status", u"Full", &KernelValueStrings::statusFull},
    KnownValue{u"status", u"Unknown", &KernelValueStrings::statusUnknown},
    KnownValue{u"capacity_level", u"Unknown", &KernelValueStrings::levelUnknown},
    KnownValue{u"capacity_level", u"Critical", &KernelValueStrings::levelCritical},
    KnownValue{u"capacity_level", u"Low", &KernelValueStrings::levelLow},
    KnownValue{u"capacity_level", u"Normal", &KernelValueStrings::levelNormal},
    KnownValue{u"capacity_level", u"High", &KernelValueStrings::levelHigh},
    KnownValue{u"capacity_level", u"Full", &KernelValueStrings::levelFull},
    KnownValue{u"health", u"Unknown", &KernelValueStrings::healthUnknown},
    KnownValue{u"health", u"Good", &KernelValueStrings::healthGood},
    KnownValue{u"health", u"Overheat", &KernelValueStrings::healthOverheat},
    KnownValue{u"health", u"Dead", &KernelValueStrings::healthDead},
    KnownValue{u"health", u"Over voltage", &KernelValueStrings::healthOverVoltage},
    KnownValue{u"health", u"Unspecified failure", &KernelValueStrings::healthUnspecifiedFailure},
    KnownValue{u"health", u"Cold", &KernelValueStrings::healthCold},
    KnownValue{u"health", u"Watchdog timer expire", &KernelValueStrings::healthWatchdogTimerExpire},
    KnownValue{u"health", u"Safety timer expire", &KernelValueStrings::healthSafetyTimerExpire},
    KnownValue{u"health", u"Over current", &KernelValueStrings::healthOverCurrent},
    KnownValue{u"health", u"Calibration required", &KernelValueStrings::healthCalibrationRequired},
    KnownValue{u"health", u"Warm", &KernelValueStrings::healthWarm},
    KnownValue{u"health", u"Cool", &KernelValueStrings::healthCool},
    KnownValue{u"health", u"Hot", &KernelValueStrings::healthHot},
    KnownValue{u"health", u"No battery", &KernelValueStrings::healthNoBattery},
    KnownValue{u"type", u"Battery", &KernelValueStrings::typeBattery},
    KnownValue{u"type", u"UPS", &KernelValueStrings::typeUps},
    KnownValue{u"type", u"Mains", &KernelValueStrings::typeMains},
    KnownValue{u"type", u"USB", &KernelValueStrings::typeUsb},
    KnownValue{u"type", u"Wireless", &KernelValueStrings::typeWireless},
    KnownValue{u"charge_behaviour", u"auto", &KernelValueStrings::behaviourAuto},
    KnownValue{u"charge_behaviour", u"inhibit-charge", &KernelValueStrings::behaviourInhibitCharge},
    KnownValue{u"charge_behaviour", u"force-discharge", &KernelValueStrings::behaviourForceDischarge},
    KnownValue{u"charge_type", u"Trickle", &KernelValueStrings::chargeTypeTrickle},
    KnownValue{u"charge_type", u"Fast", &KernelValueStrings::chargeTypeFast},
    KnownValue{u"charge_type", u"Standard", &KernelValueStrings::chargeTypeStandard},
    KnownValue{u"charge_type", u"Adaptive", &KernelValueStrings::chargeTypeAdaptive},
    KnownValue{u"charge_type", u"Custom", &KernelValueStrings::chargeTypeCustom},
    KnownValue{u"charge_type", u"Long Life", &KernelValueStrings::chargeTypeLongLife},
    KnownValue{u"charge_type", u"Bypass", &KernelValueStrings::chargeTypeBypass},
    KnownValue{u"scope", u"System", &KernelValueStrings::scopeSystem},
    KnownValue{u"scope", u"Device", &KernelValueStrings::scopeDevice},
};

} // namespace

QString kernelValueText(const KernelValueStrings& strings, QStringView attribute, const QString& value)
{
    // The first match wins, so a duplicate pair further down would have no effect. Both
    // comparisons are exact and case-sensitive: "Not charging" matches, while "not charging" or a
    // value with a trailing newline does not. For ("health", "Cold") the scan passes the status
    // and capacity_level rows and stops at the row that points to healthCold.
    for (const KnownValue& known : kKnownValues) {
        if (known.attribute == attribute && known.value == value) {
            return (strings.*known.text).toString();
        }
    }
    // Reached by an unlisted value, an empty one, or an attribute with no rows, such as a model
    // name. A new field therefore needs its own row above, or its value keeps showing in the
    // kernel's wording.
    return value;
}

} // namespace ampora
