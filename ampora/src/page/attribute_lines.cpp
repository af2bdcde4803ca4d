/*
 * Turns raw power_supply attributes into table lines and puts them in reading order.
 * describeAttribute() finds the label in kLabels and the unit in documentedAttributes(), then
 * takes one of two paths: text goes through selectedChoice() and the kernel's value strings, while
 * numbers are parsed and handed to numericLine(). A reading that is missing, unparsable or out of
 * range still yields a line, with a note beside it. orderedAttributes() sorts by position in the
 * same documentedAttributes() list, so that list decides both the unit and the place of an
 * attribute. No state is kept between calls.
 */
#include "page/attribute_lines.h"

#include "l10n/kernel_value_strings.h"
#include "l10n/number_format.h"
#include "logic/models/battery_figures.h"
#include "logic/sysfs/power_supply_attributes.h"

#include <QStringList>
#include <algorithm>

namespace ampora {
namespace {

// The label is a pointer to a member of BatteryPageStrings rather than a text, so one constant
// table serves every language; describeAttribute() applies it to the strings of the requested
// locale.
struct AttributeLabel {
    QStringView name;
    vantrel::UiText BatteryPageStrings::*label;
};

// Our label for each documented attribute.
constexpr AttributeLabel kLabels[] = {
    {u"status", &BatteryPageStrings::status},
    {u"capacity", &BatteryPageStrings::capacity},
    {u"capacity_level", &BatteryPageStrings::capacityLevel},
    {u"energy_now", &BatteryPageStrings::energyNow},
    {u"energy_avg", &BatteryPageStrings::energyAvg},
    {u"energy_full", &BatteryPageStrings::energyFull},
    {u"energy_full_design", &BatteryPageStrings::energyFullDesign},
    {u"energy_empty", &BatteryPageStrings::energyEmpty},
    {u"energy_empty_design", &BatteryPageStrings::energyEmptyDesign},
    {u"charge_now", &BatteryPageStrings::chargeNow},
    {u"charge_avg", &BatteryPageStrings::chargeAvg},
    {u"charge_counter", &BatteryPageStrings::chargeCounter},
    {u"charge_full", &BatteryPageStrings::chargeFull},
    {u"charge_full_design", &BatteryPageStrings::chargeFullDesign},
    {u"charge_empty", &BatteryPageStrings::chargeEmpty},
    {u"charge_empty_design", &BatteryPageStrings::chargeEmptyDesign},
    {u"power_now", &BatteryPageStrings::powerNow},
    {u"power_avg", &BatteryPageStrings::powerAvg},
    {u"current_now", &BatteryPageStrings::currentNow},
    {u"current_avg", &BatteryPageStrings::currentAvg},
    {u"current_max", &BatteryPageStrings::currentMax},
    {u"voltage_now", &BatteryPageStrings::voltageNow},
    {u"voltage_avg", &BatteryPageStrings::voltageAvg},
    {u"voltage_ocv", &BatteryPageStrings::voltageOcv},
    {u"voltage_boot", &BatteryPageStrings::voltageBoot},
    {u"voltage_min", &BatteryPageStrings::voltageMin},
    {u"voltage_max", &BatteryPageStrings::voltageMax},
    {u"voltage_min_design", &BatteryPageStrings::voltageMinDesign},
    {u"voltage_max_design", &BatteryPageStrings::voltageMaxDesign},
    {u"temp", &BatteryPageStrings::temp},
    {u"temp_ambient", &BatteryPageStrings::tempAmbient},
    {u"temp_min", &BatteryPageStrings::tempMin},
    {u"temp_max", &BatteryPageStrings::tempMax},
    {u"temp_alert_min", &BatteryPageStrings::tempAlertMin},
    {u"temp_alert_max", &BatteryPageStrings::tempAlertMax},
    {u"temp_ambient_alert_min", &BatteryPageStrings::tempAmbientAlertMin},
    {u"temp_ambient_alert_max", &BatteryPageStrings::tempAmbientAlertMax},
    {u"time_to_empty_now", &BatteryPageStrings::timeToEmptyNow},
    {u"time_to_empty_avg", &BatteryPageStrings::timeToEmptyAvg},
    {u"time_to_full_now", &BatteryPageStrings::timeToFullNow},
    {u"time_to_full_avg", &BatteryPageStrings::timeToFullAvg},
    {u"cycle_count", &BatteryPageStrings::cycleCount},
    {u"charge_control_start_threshold", &BatteryPageStrings::chargeStartThreshold},
    {u"charge_control_end_threshold", &BatteryPageStrings::chargeStopThreshold},
    {u"charge_start_threshold", &BatteryPageStrings::chargeStartThreshold},
    {u"charge_stop_threshold", &BatteryPageStrings::chargeStopThreshold},
    {u"charge_behaviour", &BatteryPageStrings::chargeBehaviour},
    {u"charge_type", &BatteryPageStrings::chargeType},
    {u"charge_control_limit", &BatteryPageStrings::chargeControlLimit},
    {u"charge_control_limit_max", &BatteryPageStrings::chargeControlLimitMax},
    {u"constant_charge_current", &BatteryPageStrings::constantChargeCurrent},
    {u"constant_charge_current_max", &BatteryPageStrings::constantChargeCurrentMax},
    {u"constant_charge_voltage", &BatteryPageStrings::constantChargeVoltage},
    {u"constant_charge_voltage_max", &BatteryPageStrings::constantChargeVoltageMax},
    {u"charge_term_current", &BatteryPageStrings::chargeTermCurrent},
    {u"precharge_current", &BatteryPageStrings::prechargeCurrent},
    {u"input_current_limit", &BatteryPageStrings::inputCurrentLimit},
    {u"input_voltage_limit", &BatteryPageStrings::inputVoltageLimit},
    {u"input_power_limit", &BatteryPageStrings::inputPowerLimit},
    {u"alarm", &BatteryPageStrings::alarm},
    {u"capacity_alert_min", &BatteryPageStrings::capacityAlertMin},
    {u"capacity_alert_max", &BatteryPageStrings::capacityAlertMax},
    {u"capacity_error_margin", &BatteryPageStrings::capacityErrorMargin},
    {u"health", &BatteryPageStrings::health},
    {u"technology", &BatteryPageStrings::technology},
    {u"manufacturer", &BatteryPageStrings::manufacturer},
    {u"model_name", &BatteryPageStrings::modelName},
    {u"serial_number", &BatteryPageStrings::serialNumber},
    {u"manufacture_year", &BatteryPageStrings::manufactureYear},
    {u"manufacture_month", &BatteryPageStrings::manufactureMonth},
    {u"manufacture_day", &BatteryPageStrings::manufactureDay},
    {u"present", &BatteryPageStrings::present},
    {u"online", &BatteryPageStrings::online},
    {u"type", &BatteryPageStrings::type},
    {u"scope", &BatteryPageStrings::scope},
    {u"usb_type", &BatteryPageStrings::usbType},
};

// Matches the whole name exactly. The null result for an unknown name must be tested before it is
// used with .*, because dereferencing a null member pointer is undefined.
[[nodiscard]] const vantrel::UiText BatteryPageStrings::*labelOf(QStringView name)
{
    for (const AttributeLabel& entry : kLabels) {
        if (entry.name == name) {
            return entry.label;
        }
    }
    return nullptr;
}

// Where the kernel's documentation puts the attribute; past the end for a driver's own.
[[nodiscard]] std::size_t documentedIndex(QStringView name)
{
    // The position found here serves twice: as the sort rank in orderedAttributes() and as the
    // index of the unit in describeAttribute().
    const std::span<const PowerSupplyAttribute> documented = documentedAttributes();
    for (std::size_t i = 0; i < documented.size(); ++i) {
        if (documented[i].name == name) {
            return i;
        }
    }
    // One past the last valid index, so callers must compare it with the size before indexing. As
    // a rank it puts a driver's own attributes after the documented ones.
    return documented.size();
}

// A driver's own attribute has no label of ours; its name with spaces is the best plain text there is.
[[nodiscard]] QString labelFromName(const QString& name)
{
    QString label = name;
    label.replace(u'_', u' ');
    // An empty name has no first character to raise, and indexing it would be out of bounds.
    if (!label.isEmpty()) {
        label[0] = label[0].toUpper();
    }
    return label;
}

// What one attribute's line is written with.
struct LineWords {
    // Both string tables are held by reference and must outlive this object; the number format is
    // held by value.
    const BatteryPageStrings& page;
    const KernelValueStrings& kernel;
    const NumberFormat numbers;
};

// Millionths to units with two decimals.
[[nodiscard]] QString fromMicro(std::int64_t micro, const vantrel::UiText& unit, const NumberFormat& numbers)
{
    // For example 11850000 µV is divided to 11.85 and then given the unit's text.
    return NumberFormat::withUnit(unit, numbers.decimal(static_cast<double>(micro) / 1e6, 2));
}

// Settings the user may change are written as every choice with the current one in brackets
// ("[auto] inhibit-charge force-discharge"); the reader wants the current one first.
[[nodiscard]] std::optional<QString> selectedChoice(QStringView name, const QString& raw,
                                                    const LineWords& strings)
{
    // Empty parts are skipped so that doubled or trailing spaces don't become empty choices.
    const QStringList choices = raw.split(u' ', Qt::SkipEmptyParts);
    QString selected;
    QStringList others;
    for (const QString& choice : choices) {
        // The length test keeps a bare "[]" from counting as a choice. Only the first bracketed
        // word is taken as the current one; a later one joins the others with its brackets on.
        if (choice.size() > 2 && choice.startsWith(u'[') && choice.endsWith(u']') && selected.isEmpty()) {
            // Drops the two brackets before the lookup: "[auto]" has 6 characters, so mid(1, 4)
            // gives "auto".
            selected = kernelValueText(strings.kernel, name, choice.mid(1, choice.size() - 2));
        } else {
            others << kernelValueText(strings.kernel, name, choice);
        }
    }
    // Without a bracketed word the value is not a list of choices, and the caller looks up the
    // whole text instead.
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    if (others.isEmpty()) {
        return selected;
    }
    // A full-width colon, as Chinese and Japanese write it, carries its own space, and those languages
    // bracket and list with their full-width marks: "（ほかの選択肢：A、B）".
    const QStringView lead = strings.page.alsoPossible.view();
    // The translated lead's own last character decides the punctuation, so the brackets and
    // separators follow the text and not a list of locales.
    if (lead.endsWith(u'\uFF1A')) {
        return selected + u'\uFF08' + lead + others.join(u'\u3001') + u'\uFF09';
    }
    // Korean sets its brackets against the word, as its other texts do: "일반 충전(다른 선택지: …)".
    const bool attached = strings.numbers.locale() == vantrel::VantrelLocale::ko;
    // "[auto] inhibit-charge force-discharge" becomes the word for auto, then in brackets the lead
    // and the other two joined by a comma.
    return selected + (attached ? QStringLiteral("(") : QStringLiteral(" (")) + lead + u' ' +
           others.join(QStringLiteral(", ")) + u')';
}

// Takes the value in the kernel's raw unit and scales it for display. A value outside the accepted
// range is still shown, with the unexpected-value note, so the reader sees what the driver
// reported.
[[nodiscard]] AttributeLine numericLine(const QString& label, std::int64_t v, AttributeUnit unit,
                                        bool energyBased, const LineWords& strings)
{
    const auto line = [&](QString value, bool expected = true) {
        return AttributeLine{label, std::move(value),
                             expected ? QString() : strings.page.unexpectedValue.toString()};
    };
    const NumberFormat& numbers = strings.numbers;
    const FormatStrings& units = numbers.strings();
    switch (unit) {
    case AttributeUnit::percent:
        return line(numbers.percent(static_cast<double>(v)), v >= 0);
    case AttributeUnit::energyOrCharge:
        // Calls itself once with the unit settled; energy and charge have their own cases, so it
        // goes no deeper.
        return numericLine(label, v, energyBased ? AttributeUnit::energy : AttributeUnit::charge, energyBased,
                           strings);
    case AttributeUnit::energy:
        // Whole-number division drops the fraction: 47520999 µWh shows as 47520 mWh. The sign test
        // uses the undivided value, so -500, which divides to 0, still gets its note.
        return line(numbers.figures().capacity(v / 1000, CapacityUnit::mWh), v >= 0);
    case AttributeUnit::charge:
        return line(numbers.figures().capacity(v / 1000, CapacityUnit::mAh), v >= 0);
    case AttributeUnit::power:
        // Power, current and voltage may be negative without a note, unlike energy and charge.
        return line(fromMicro(v, units.watts, numbers));
    case AttributeUnit::current:
        return line(fromMicro(v, units.amperes, numbers));
    case AttributeUnit::voltage:
        return line(fromMicro(v, units.volts, numbers));
    case AttributeUnit::temperature:
        // The reading is in tenths of a degree: 298 gives 29.8.
        return line(
            NumberFormat::withUnit(units.degreesCelsius, numbers.decimal(static_cast<double>(v) / 10.0, 1)));
    case AttributeUnit::seconds:
        // A negative time can't be put into hours and minutes, so it is shown as the bare number
        // with a note.
        return v >= 0 ? line(numbers.duration(v)) : line(numbers.integer(v), false);
    case AttributeUnit::cycles:
        // Zero is taken to mean that cycles are not counted, so the line shows no value and says
        // why instead of claiming an unused battery.
        if (v == 0) {
            return AttributeLine{label, noValue(), strings.page.cyclesNotCounted.toString()};
        }
        // Zero has been dealt with above, so this test marks only negative counts.
        return line(numbers.integer(v), v > 0);
    case AttributeUnit::flag:
        // Only 0 and 1 have a yes or no reading; another number is shown as it is, with a note.
        if (v == 0 || v == 1) {
            return line((v == 1 ? strings.page.yes : strings.page.no).toString());
        }
        return line(numbers.integer(v), false);
    // A count has no unit and falls to the plain number after the switch. Text does not get here
    // from describeAttribute(), which returns earlier for it.
    case AttributeUnit::count:
    case AttributeUnit::text:
        break;
    }
    return line(numbers.integer(v));
}

} // namespace

// The checks run from least to most known: no value, then text, then not a number, then a number
// with a unit. Each returns on its own, so numericLine() gets only documented, parsed values.
AttributeLine describeAttribute(const SysfsAttribute& attribute, bool energyBased,
                                vantrel::VantrelLocale locale)
{
    const LineWords lineWords{.page = batteryPageStringsFor(locale),
                              .kernel = kernelValueStringsFor(locale),
                              .numbers = NumberFormat(locale)};
    const BatteryPageStrings& strings = lineWords.page;
    // Null for an attribute outside kLabels, whose label is then made from its name.
    const auto ours = labelOf(attribute.name);
    const QString label = ours ? (strings.*ours).toString() : labelFromName(attribute.name);
    if (!attribute.value) {
        return AttributeLine{label, noValue(), strings.unreadable.toString()};
    }
    const QString& raw = *attribute.value;
    const std::size_t index = documentedIndex(attribute.name);
    // An attribute the kernel doesn't document has no known unit, so it is treated as text even
    // when its value is a number.
    const AttributeUnit unit =
        index < documentedAttributes().size() ? documentedAttributes()[index].unit : AttributeUnit::text;
    // Text is settled before parsing, so words or mixed characters in such an attribute are not
    // reported as unexpected.
    if (unit == AttributeUnit::text) {
        return AttributeLine{label,
                             selectedChoice(attribute.name, raw, lineWords)
                                 .value_or(kernelValueText(lineWords.kernel, attribute.name, raw)),
                             QString()};
    }
    // Parsing fails for an empty string, a fraction or a number beyond 64 bits; the raw text is
    // then shown with a note.
    bool ok = false;
    const qlonglong v = raw.toLongLong(&ok);
    if (!ok) {
        // Not a number, or beyond any real reading.
        return AttributeLine{label, raw, strings.unexpectedValue.toString()};
    }
    return numericLine(label, v, unit, energyBased, lineWords);
}

// Works on its own copy of the list, filters it first and then sorts what is left.
std::vector<SysfsAttribute> orderedAttributes(std::vector<SysfsAttribute> attributes)
{
    std::erase_if(attributes, [](const SysfsAttribute& a) { return a.name == QStringLiteral("uevent"); });
    std::stable_sort(attributes.begin(), attributes.end(),
                     [](const SysfsAttribute& l, const SysfsAttribute& r) {
                         // Two driver attributes both get the size of the documented list as their
                         // rank, so the tie is broken by name. Documented ones differ in rank
                         // unless they have the same name.
                         const std::size_t li = documentedIndex(l.name);
                         const std::size_t ri = documentedIndex(r.name);
                         return li != ri ? li < ri : l.name < r.name;
                     });
    return attributes;
}

} // namespace ampora
