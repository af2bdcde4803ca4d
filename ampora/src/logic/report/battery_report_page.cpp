/*
 * Builds the battery report as one HTML page that carries its own style sheet and SVG charts.
 * buildBatteryReportPage writes the head, then a section for each battery, then the history when
 * there is one; the append helpers add to the same string, so the order of calls is the order on
 * the page. Kernel attributes are looked up in a table that gives a name its place, label and
 * unit, and describeAttribute turns the raw value into text with an optional note. Kernel text and
 * titles stay plain until they are written and are escaped there once, so a helper must not be
 * handed text that is already escaped.
 */
#include "logic/report/battery_report_page.h"

#include "l10n/history_phrases.h"
#include "logic/history/history_log.h"
#include "logic/models/visible_text.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace ampora {
namespace {

// How the kernel writes an attribute's value.
enum class Unit {
    // Shown as the kernel wrote it, except that a bracketed choice is rearranged by
    // selectedChoice. Attributes outside the table are treated this way too.
    text,
    percent,
    energy,         // µWh
    charge,         // µAh
    energyOrCharge, // µWh or µAh, as the battery counts
    power,          // µW
    current,        // µA
    voltage,        // µV
    temperature,    // tenths of °C
    seconds,
    // A bare number: no unit is added and no range is checked.
    count,
    cycles, // 0 means the battery does not count them
    flag,   // 0 or 1
};

// One row of the table. The label is a pointer to member rather than a text, so the table can be
// constexpr while the words come from whichever BatteryPageStrings the caller passes.
struct KnownAttribute {
    QStringView name;
    vantrel::UiText BatteryPageStrings::*label;
    Unit unit;
};

// The documented attributes, in the order a reader meets them on the page.
constexpr KnownAttribute kKnownAttributes[] = {
    {u"status", &BatteryPageStrings::status, Unit::text},
    {u"capacity", &BatteryPageStrings::capacity, Unit::percent},
    {u"capacity_level", &BatteryPageStrings::capacityLevel, Unit::text},
    {u"energy_now", &BatteryPageStrings::energyNow, Unit::energy},
    {u"energy_avg", &BatteryPageStrings::energyAvg, Unit::energy},
    {u"energy_full", &BatteryPageStrings::energyFull, Unit::energy},
    {u"energy_full_design", &BatteryPageStrings::energyFullDesign, Unit::energy},
    {u"energy_empty", &BatteryPageStrings::energyEmpty, Unit::energy},
    {u"energy_empty_design", &BatteryPageStrings::energyEmptyDesign, Unit::energy},
    {u"charge_now", &BatteryPageStrings::chargeNow, Unit::charge},
    {u"charge_avg", &BatteryPageStrings::chargeAvg, Unit::charge},
    {u"charge_counter", &BatteryPageStrings::chargeCounter, Unit::charge},
    {u"charge_full", &BatteryPageStrings::chargeFull, Unit::charge},
    {u"charge_full_design", &BatteryPageStrings::chargeFullDesign, Unit::charge},
    {u"charge_empty", &BatteryPageStrings::chargeEmpty, Unit::charge},
    {u"charge_empty_design", &BatteryPageStrings::chargeEmptyDesign, Unit::charge},
    {u"power_now", &BatteryPageStrings::powerNow, Unit::power},
    {u"power_avg", &BatteryPageStrings::powerAvg, Unit::power},
    {u"current_now", &BatteryPageStrings::currentNow, Unit::current},
    {u"current_avg", &BatteryPageStrings::currentAvg, Unit::current},
    {u"current_max", &BatteryPageStrings::currentMax, Unit::current},
    {u"voltage_now", &BatteryPageStrings::voltageNow, Unit::voltage},
    {u"voltage_avg", &BatteryPageStrings::voltageAvg, Unit::voltage},
    {u"voltage_ocv", &BatteryPageStrings::voltageOcv, Unit::voltage},
    {u"voltage_boot", &BatteryPageStrings::voltageBoot, Unit::voltage},
    {u"voltage_min", &BatteryPageStrings::voltageMin, Unit::voltage},
    {u"voltage_max", &BatteryPageStrings::voltageMax, Unit::voltage},
    {u"voltage_min_design", &BatteryPageStrings::voltageMinDesign, Unit::voltage},
    {u"voltage_max_design", &BatteryPageStrings::voltageMaxDesign, Unit::voltage},
    {u"temp", &BatteryPageStrings::temp, Unit::temperature},
    {u"temp_ambient", &BatteryPageStrings::tempAmbient, Unit::temperature},
    {u"temp_min", &BatteryPageStrings::tempMin, Unit::temperature},
    {u"temp_max", &BatteryPageStrings::tempMax, Unit::temperature},
    {u"temp_alert_min", &BatteryPageStrings::tempAlertMin, Unit::temperature},
    {u"temp_alert_max", &BatteryPageStrings::tempAlertMax, Unit::temperature},
    {u"temp_ambient_alert_min", &BatteryPageStrings::tempAmbientAlertMin, Unit::temperature},
    {u"temp_ambient_alert_max", &BatteryPageStrings::tempAmbientAlertMax, Unit::temperature},
    {u"time_to_empty_now", &BatteryPageStrings::timeToEmptyNow, Unit::seconds},
    {u"time_to_empty_avg", &BatteryPageStrings::timeToEmptyAvg, Unit::seconds},
    {u"time_to_full_now", &BatteryPageStrings::timeToFullNow, Unit::seconds},
    {u"time_to_full_avg", &BatteryPageStrings::timeToFullAvg, Unit::seconds},
    {u"cycle_count", &BatteryPageStrings::cycleCount, Unit::cycles},
    {u"charge_control_start_threshold", &BatteryPageStrings::chargeStartThreshold, Unit::percent},
    {u"charge_control_end_threshold", &BatteryPageStrings::chargeStopThreshold, Unit::percent},
    {u"charge_start_threshold", &BatteryPageStrings::chargeStartThreshold, Unit::percent},
    {u"charge_stop_threshold", &BatteryPageStrings::chargeStopThreshold, Unit::percent},
    {u"charge_behaviour", &BatteryPageStrings::chargeBehaviour, Unit::text},
    {u"charge_type", &BatteryPageStrings::chargeType, Unit::text},
    {u"charge_control_limit", &BatteryPageStrings::chargeControlLimit, Unit::count},
    {u"charge_control_limit_max", &BatteryPageStrings::chargeControlLimitMax, Unit::count},
    {u"constant_charge_current", &BatteryPageStrings::constantChargeCurrent, Unit::current},
    {u"constant_charge_current_max", &BatteryPageStrings::constantChargeCurrentMax, Unit::current},
    {u"constant_charge_voltage", &BatteryPageStrings::constantChargeVoltage, Unit::voltage},
    {u"constant_charge_voltage_max", &BatteryPageStrings::constantChargeVoltageMax, Unit::voltage},
    {u"charge_term_current", &BatteryPageStrings::chargeTermCurrent, Unit::current},
    {u"precharge_current", &BatteryPageStrings::prechargeCurrent, Unit::current},
    {u"input_current_limit", &BatteryPageStrings::inputCurrentLimit, Unit::current},
    {u"input_voltage_limit", &BatteryPageStrings::inputVoltageLimit, Unit::voltage},
    {u"input_power_limit", &BatteryPageStrings::inputPowerLimit, Unit::power},
    {u"alarm", &BatteryPageStrings::alarm, Unit::energyOrCharge},
    {u"capacity_alert_min", &BatteryPageStrings::capacityAlertMin, Unit::percent},
    {u"capacity_alert_max", &BatteryPageStrings::capacityAlertMax, Unit::percent},
    {u"capacity_error_margin", &BatteryPageStrings::capacityErrorMargin, Unit::percent},
    {u"health", &BatteryPageStrings::health, Unit::text},
    {u"technology", &BatteryPageStrings::technology, Unit::text},
    {u"manufacturer", &BatteryPageStrings::manufacturer, Unit::text},
    {u"model_name", &BatteryPageStrings::modelName, Unit::text},
    {u"serial_number", &BatteryPageStrings::serialNumber, Unit::text},
    {u"manufacture_year", &BatteryPageStrings::manufactureYear, Unit::count},
    {u"manufacture_month", &BatteryPageStrings::manufactureMonth, Unit::count},
    {u"manufacture_day", &BatteryPageStrings::manufactureDay, Unit::count},
    {u"present", &BatteryPageStrings::present, Unit::flag},
    {u"online", &BatteryPageStrings::online, Unit::flag},
    {u"type", &BatteryPageStrings::type, Unit::text},
    {u"scope", &BatteryPageStrings::scope, Unit::text},
    {u"usb_type", &BatteryPageStrings::usbType, Unit::text},
};
// Doubles as the "not in the table" answer of knownIndex, so it must stay one past the last valid
// index.
constexpr auto kKnownCount = static_cast<std::size_t>(std::size(kKnownAttributes));

// Position of a name in the table, which is also its rank on the page. The match is exact, and the
// first row wins if a name were listed twice.
[[nodiscard]] std::size_t knownIndex(QStringView name)
{
    for (std::size_t i = 0; i < kKnownCount; ++i) {
        if (kKnownAttributes[i].name == name) {
            return i;
        }
    }
    // Greater than every real index, so unknown names sort behind the known ones in
    // orderedAttributes and fail the bounds check in describeAttribute.
    return kKnownCount;
}

// Stands for a value that is missing, unreadable or not counted, so that a row is never left
// blank.
const QString kDash = QStringLiteral("—");

// A driver's own attribute has no label of ours; its name with spaces is the best plain text there is.
[[nodiscard]] QString labelFromName(const QString& name)
{
    // For example, "fast_charge_mode" becomes "Fast charge mode". Only the first character is
    // raised; capitals further on stay as the driver wrote them.
    QString label = name;
    label.replace(u'_', u' ');
    // Indexing the first character of an empty string is not allowed, so an empty name is returned
    // as it is.
    if (!label.isEmpty()) {
        label[0] = label[0].toUpper();
    }
    return label;
}

// Millionths to units with two decimals, without a "-0.00" for a tiny negative reading.
[[nodiscard]] QString fromMicro(std::int64_t micro, QStringView unit)
{
    // 11400000 µV gives "11.40" and the caller's unit follows after a space. A reading of -4000 µA
    // rounds to "-0.00", which is why the sign is checked on the finished text and not on the
    // number.
    QString text = QString::number(static_cast<double>(micro) / 1e6, 'f', 2);
    if (text == QStringLiteral("-0.00")) {
        text = QStringLiteral("0.00");
    }
    return text + u' ' + unit;
}

// Writes a span in the largest units that matter: 45 gives "45 s", 1500 gives "25 min" and 3900
// gives "1 h 05 min". From a minute upwards leftover seconds are dropped, not rounded. Negative
// values must be kept out by the caller, as numericLine does, because they would fall into the
// seconds branch.
[[nodiscard]] QString duration(std::int64_t seconds)
{
    if (seconds < 60) {
        return QString::number(seconds) + QStringLiteral(" s");
    }
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    if (hours == 0) {
        return QString::number(minutes) + QStringLiteral(" min");
    }
    // Minutes are padded to two digits after an hour, so 7500 seconds read "2 h 05 min".
    return QString::number(hours) + QStringLiteral(" h ") +
           QStringLiteral("%1").arg(static_cast<qlonglong>(minutes), 2, 10, QChar(u'0')) +
           QStringLiteral(" min");
}

// Settings the user may change are written as every choice with the current one in brackets
// ("[auto] inhibit-charge force-discharge"); the reader wants the current one first.
[[nodiscard]] std::optional<QString> selectedChoice(const QString& raw, const BatteryPageStrings& words)
{
    // Runs of spaces yield no empty entries, so odd spacing in the kernel's text does not show up
    // as blank choices.
    const QStringList choices = raw.split(u' ', Qt::SkipEmptyParts);
    QString selected;
    QStringList others;
    for (const QString& choice : choices) {
        // More than two characters are needed, so a bare "[]" is not taken for a choice. Only the
        // first bracketed word is selected; a second one would join the others with its brackets
        // kept.
        if (choice.size() > 2 && choice.startsWith(u'[') && choice.endsWith(u']') && selected.isEmpty()) {
            selected = choice.mid(1, choice.size() - 2);
        } else {
            others << choice;
        }
    }
    // Without a bracketed word this is ordinary text, such as a model name with spaces. The empty
    // answer tells describeAttribute to show the raw text untouched instead of a list joined with
    // commas.
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    if (others.isEmpty()) {
        return selected;
    }
    // A full-width colon, as Chinese and Japanese write it, carries its own space.
    const QStringView lead = words.alsoPossible.view();
    // With "[auto] inhibit-charge force-discharge" the result is "auto (", the lead words, a space
    // unless they end in a full-width colon, then "inhibit-charge, force-discharge)".
    return selected + QStringLiteral(" (") + lead +
           (lead.endsWith(u'\uFF1A') ? QString() : QStringLiteral(" ")) + others.join(QStringLiteral(", ")) +
           u')';
}

// Turns a parsed number into the text of its row. A value outside what its unit allows is still
// shown, but with the "unexpected value" note, so a strange reading is visible and not hidden.
// Power, current, voltage and temperature may be negative and get no note for it.
[[nodiscard]] AttributeLine numericLine(const QString& label, std::int64_t v, Unit unit, bool energyBased,
                                        const BatteryPageStrings& words)
{
    // Builds the finished row; passing false for `expected` adds the note and leaves the value as
    // it is. An empty note means that nothing is wrong, and appendAttributes relies on that to
    // pick the muted style.
    const auto line = [&](QString value, bool expected = true) {
        return AttributeLine{label, std::move(value),
                             expected ? QString() : words.unexpectedValue.toString()};
    };
    switch (unit) {
    case Unit::percent:
        return line(QString::number(v) + QStringLiteral(" %"), v >= 0);
    case Unit::energyOrCharge:
        // Calls itself once with the settled unit. `energyBased` comes from the battery's whole
        // attribute list, because the value alone does not tell µWh from µAh.
        return numericLine(label, v, energyBased ? Unit::energy : Unit::charge, energyBased, words);
    case Unit::energy:
        // From micro to milli by integer division: 47520000 µWh becomes 47520 mWh, and any
        // remainder below 1000 µWh is dropped.
        return line(formatMwh(v / 1000) + QStringLiteral(" mWh"), v >= 0);
    case Unit::charge:
        return line(formatMwh(v / 1000) + QStringLiteral(" mAh"), v >= 0);
    case Unit::power:
        return line(fromMicro(v, u"W"));
    case Unit::current:
        return line(fromMicro(v, u"A"));
    case Unit::voltage:
        return line(fromMicro(v, u"V"));
    case Unit::temperature:
        // The kernel counts tenths, so 298 is written as "29.8 °C" and -5 as "-0.5 °C".
        return line(QString::number(static_cast<double>(v) / 10.0, 'f', 1) + QStringLiteral(" °C"));
    case Unit::seconds:
        // A negative time is written as the bare number with the note, since duration takes only
        // zero and above.
        return v >= 0 ? line(duration(v)) : line(QString::number(v), false);
    case Unit::cycles:
        if (v == 0) {
            // Zero gets its own explanation here, because "0 cycles" would read like a battery
            // that was never used.
            return AttributeLine{label, kDash, words.cyclesNotCounted.toString()};
        }
        return line(QString::number(v), v > 0);
    case Unit::flag:
        if (v == 0 || v == 1) {
            return line((v == 1 ? words.yes : words.no).toString());
        }
        // Neither 0 nor 1, so it cannot honestly be called yes or no; the number itself is shown
        // with the note.
        return line(QString::number(v), false);
    case Unit::count:
    case Unit::text:
        break;
    }
    // Reached by plain counts. Text does not come this way from describeAttribute, which returns
    // before it parses a number; the case is listed so that the switch covers the whole enum.
    return line(QString::number(v));
}

// What has no place in a page: control characters (C0 but tab and line feed, DEL, C1) and noncharacters.
[[nodiscard]] bool unfitForPage(char32_t c)
{
    // Carriage return counts as unfit, since only tab and line feed are let through. The last test
    // masks the low bit and compares the lower 16 bits, so it catches the final two code points of
    // each plane: U+FFFE and U+FFFF, but also U+1FFFE and U+1FFFF.
    return (c < 0x20 && c != u'\t' && c != u'\n') || (c >= 0x7F && c <= 0x9F) ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Text from the kernel, safe inside an element or a quoted attribute; what has no place in a page, and a
// surrogate without its pair (which no encoding can write), becomes U+FFFD.
[[nodiscard]] QString escaped(QStringView text)
{
    // Goes through the text one UTF-16 unit at a time. The five markup characters are replaced
    // first; what is left is then checked as a surrogate pair, as an unfit character and as an
    // acting control, in that order. Both quote marks are replaced, so the result fits in
    // attributes quoted either way.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            // Inside the switch this continues the for loop, so the checks below are skipped and
            // the replacement is not followed by the character itself.
            continue;
        case u'<':
            out += QStringLiteral("&lt;");
            continue;
        case u'>':
            out += QStringLiteral("&gt;");
            continue;
        case u'"':
            out += QStringLiteral("&quot;");
            continue;
        case u'\'':
            out += QStringLiteral("&#39;");
            continue;
        default:
            break;
        }
        // The bounds test comes before the look at the next unit, so a high surrogate at the very
        // end is not read past; it falls to the next branch and becomes U+FFFD.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t cp = QChar::surrogateToUcs4(c, text[i + 1]);
            // Characters above U+FFFF have to be judged as a whole. U+1FFFE, for example, is a
            // noncharacter although neither of its two halves would show it.
            if (unfitForPage(cp)) {
                out += QChar(0xFFFD);
            } else {
                out += c;
                out += text[i + 1];
            }
            // The low half has been dealt with together with the high one; without this step it
            // would be seen again as a lone surrogate and add a stray U+FFFD.
            ++i;
        } else if (c.isSurrogate() || unfitForPage(c.unicode())) {
            out += QChar(0xFFFD);
        } else if (c.unicode() > 0xFF && isActingControl(c.unicode())) {
            // A bidi override or isolate would turn the page's own words around: shown, not obeyed.
            out += QStringLiteral("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        } else {
            out += c;
        }
    }
    return out;
}

// The name must match one of the .grade- rules in the style sheet. That rule sets the --grade
// colour, which the badge, the health figure and the bar inside the section all inherit.
[[nodiscard]] QString gradeClass(HealthGrade grade)
{
    return QStringLiteral("grade-") + QString::fromLatin1(gradeName(grade));
}

// As the card writes the wear: one decimal, none when it is exactly whole.
[[nodiscard]] QString wearText(std::optional<double> wear)
{
    if (!wear) {
        return kDash;
    }
    // The cast drops the fraction, so only an exact whole number compares equal: 12.0 is written
    // "12 %", while 12.04 keeps its decimal and is written "12.0 %".
    const bool whole = *wear == static_cast<double>(static_cast<std::int64_t>(*wear));
    return QString::number(*wear, 'f', whole ? 0 : 1) + QStringLiteral(" %");
}

// One attribute whose name starts with "energy_" is enough to say that the battery counts in µWh;
// without one it is taken to count in µAh. Only units of the kind energyOrCharge depend on this.
[[nodiscard]] bool countsEnergy(const std::vector<SysfsAttribute>& attributes)
{
    return std::any_of(attributes.begin(), attributes.end(),
                       [](const SysfsAttribute& a) { return a.name.startsWith(QStringLiteral("energy_")); });
}

// Light and dark follow the browser; print is always light, with the grade colours kept.
const QString kStyle = QStringLiteral(R"css(
:root {
  color-scheme: light dark;
  --background: #ffffff; --card: #f5f2fa; --track: #e4e1e9;
  --text: #1b1b21; --muted: #767680; --line: #c7c5d0;
  --primary: #525a92; --error: #ba1a1a; --excellent: #2e7d32; --worn: #ef6c00;
}
@media screen and (prefers-color-scheme: dark) {
  :root {
    --background: #0d0e13; --card: #1b1b21; --track: #34343a;
    --text: #e4e1e9; --muted: #90909a; --line: #46464f;
    --primary: #bbc3ff; --error: #ffb4ab;
  }
}
* { box-sizing: border-box; }
body {
  margin: 0; background: var(--background); color: var(--text);
  font: 14px/20px Roboto, "Noto Sans", "Noto Sans CJK SC", "Segoe UI", system-ui, sans-serif;
  letter-spacing: 0.25px; font-variant-numeric: tabular-nums;
}
header, main, footer { max-width: 760px; margin: 0 auto; padding: 0 24px; }
header { padding-top: 32px; }
.overline { margin: 0; color: var(--muted); font-size: 12px; line-height: 16px; font-weight: 500; letter-spacing: 0.5px; }
h1 { margin: 4px 0; font-size: 24px; line-height: 32px; font-weight: 400; letter-spacing: 0; overflow-wrap: anywhere; }
.meta { margin: 0; color: var(--muted); }
.battery {
  margin: 24px 0; padding: 20px 24px; background: var(--card);
  border: 1px solid var(--line); border-radius: 16px;
}
.grade-excellent { --grade: var(--excellent); }
.grade-good { --grade: var(--primary); }
.grade-worn { --grade: var(--worn); }
.grade-replace { --grade: var(--error); }
.grade-unknown { --grade: var(--muted); }
.title-row { display: flex; align-items: center; gap: 12px; }
h2 {
  flex: 1; margin: 0; color: var(--muted); font-size: 14px; line-height: 20px; font-weight: 700;
  letter-spacing: 0.1px; overflow-wrap: anywhere;
}
.supply { font-weight: 400; margin-left: 6px; }
.badge {
  position: relative; padding: 4px 12px; border-radius: 20px; color: var(--grade);
  font-size: 11px; line-height: 16px; font-weight: 700; letter-spacing: 0.5px; white-space: nowrap;
}
.badge::before {
  content: ""; position: absolute; inset: 0; border-radius: inherit; background: currentColor; opacity: 0.12;
}
.figure { display: flex; align-items: baseline; flex-wrap: wrap; gap: 4px 20px; margin: 16px 0 12px; }
.health { color: var(--grade); font-size: 36px; line-height: 1; font-weight: 800; }
.health .unit { font-size: 22px; font-weight: 400; }
.wear { color: var(--muted); }
.bar { height: 8px; border-radius: 6px; background: var(--track); overflow: hidden; }
.bar span { display: block; height: 100%; border-radius: 6px; background: var(--grade); }
.flags { margin: 12px 0 0; padding-left: 20px; color: var(--muted); font-size: 12px; line-height: 16px; }
.explain { margin: 8px 0 0; color: var(--muted); font-size: 12px; line-height: 16px; letter-spacing: 0.4px; }
hr { margin: 16px 0; border: 0; border-top: 1px solid var(--line); }
table { width: 100%; border-collapse: collapse; }
th, td { padding: 4px 0; vertical-align: top; overflow-wrap: break-word; }
th { text-align: left; font-weight: 400; color: var(--muted); }
td { text-align: right; font-weight: 600; padding-left: 16px; }
h3 { margin: 24px 0 8px; font-size: 14px; line-height: 20px; font-weight: 500; letter-spacing: 0.1px; }
.attributes { table-layout: fixed; }
.attributes tr { border-top: 1px solid var(--line); }
.attributes th, .attributes td { padding: 6px 0; }
.attributes th { width: 50%; color: var(--text); }
.attributes td { font-weight: 400; padding-left: 16px; }
.attributes .name {
  display: block; color: var(--muted); font: 11px/16px "Roboto Mono", "DejaVu Sans Mono", monospace; letter-spacing: 0;
}
.attributes .muted { color: var(--muted); }
.note { display: block; font-size: 12px; line-height: 16px; font-style: italic; }
.empty { margin: 24px 0; padding: 24px; background: var(--card); border: 1px solid var(--line); border-radius: 16px; }
.empty h2 { color: var(--text); font-size: 16px; line-height: 24px; font-weight: 500; }
.empty p { margin: 8px 0 0; color: var(--muted); }
.history h2.section { color: var(--text); font-size: 16px; line-height: 24px; font-weight: 500; }
.history .battery h3 { margin: 0 0 8px; }
.history .several { margin: 0 0 8px; color: var(--muted); font-size: 12px; line-height: 16px; }
.chart { margin: 8px 0 12px; }
.chart svg { display: block; width: 100%; height: auto; overflow: visible; }
.chart .grid { stroke: var(--line); stroke-width: 1; }
.chart text { fill: var(--muted); font-size: 11px; font-family: inherit; }
.chart .full { fill: none; stroke: var(--primary); stroke-width: 2; stroke-linejoin: round; stroke-linecap: round; }
.chart .design { fill: none; stroke: var(--muted); stroke-width: 1.5; stroke-dasharray: 6 4; }
.chart .dot { fill: var(--primary); }
.legend { display: flex; flex-wrap: wrap; gap: 4px 16px; margin: 4px 0 0; color: var(--muted); font-size: 12px; line-height: 16px; }
span { unicode-bidi: isolate; }
.legend span::before {
  content: ""; display: inline-block; width: 16px; height: 0; margin-right: 6px; vertical-align: middle;
  border-top: 2px solid var(--primary);
}
.legend .design::before { border-top: 2px dashed var(--muted); }
.outlook td span { display: block; }
code { font: 12px/16px "Roboto Mono", "DejaVu Sans Mono", monospace; }
footer { padding-bottom: 32px; color: var(--muted); font-size: 12px; line-height: 16px; }
@media (max-width: 480px) {
  header, main, footer { padding-left: 12px; padding-right: 12px; }
  .battery { padding: 16px; }
}
@media print {
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  body { font-size: 10pt; line-height: 1.4; }
  header, main, footer { max-width: none; padding: 0; }
  header { padding-top: 0; }
  .battery { border-radius: 8px; padding: 12px 16px; }
  .summary, tr, .chart { break-inside: avoid; }
  h3 { break-after: avoid; }
}
)css");

// The drawing is 640 by 240 in its own units and scales with the page. The plot inside it runs
// from 64 to 628 across and from 12 to 208 down, which leaves room for capacity labels on the left
// and a row of dates below. Moving a plot edge moves the curves and the gridlines together.
constexpr double kChartWidth = 640;
constexpr double kChartHeight = 240;
constexpr double kPlotLeft = 64;
constexpr double kPlotRight = 628;
constexpr double kPlotTop = 12;
constexpr double kPlotBottom = 208;
// More points than this would not show on any screen; they only make the page heavy.
constexpr std::size_t kMaxChartPoints = 240;
// Dots mark the readings only while they stay apart.
constexpr std::size_t kMaxDots = 60;

// One point of both curves: a single reading, or the mean of a group of neighbouring ones. The
// capacities are in the unit of the samples.
struct ChartPoint {
    double time = 0; // seconds since the first reading
    double full = 0;
    double design = 0;
};

// Readings with a time, a design capacity and a full-charge capacity, averaged into at most
// kMaxChartPoints groups of neighbours.
[[nodiscard]] std::vector<ChartPoint> chartPoints(const BatteryHistory& history)
{
    const std::vector<const CapacitySample*> usable = usableSamples(history);
    std::vector<ChartPoint> points;
    if (usable.empty()) {
        return points;
    }
    // Times are counted in seconds from here, so every later step can work with plain numbers. The
    // samples are read through their optionals without a check below, which relies on
    // usableSamples returning only complete ones.
    const QDateTime origin = usable.front()->time;
    const std::size_t n = usable.size();
    // With no more readings than the limit, each group holds exactly one and nothing is averaged.
    const std::size_t groups = std::min(n, kMaxChartPoints);
    points.reserve(groups);
    for (std::size_t g = 0; g < groups; ++g) {
        // Integer arithmetic spreads the readings evenly, with no gap or overlap, because a group
        // ends where the next begins. For 500 readings in 240 groups, group 0 takes readings 0 and
        // 1, while group 11 takes 22 to 24, so sizes differ by at most one.
        const std::size_t from = g * n / groups;
        // Keeps at least one reading in a group, so the division by `count` cannot be by zero.
        const std::size_t to = std::max(from + 1, (g + 1) * n / groups);
        ChartPoint p;
        for (std::size_t i = from; i < to; ++i) {
            p.time += static_cast<double>(origin.secsTo(usable[i]->time));
            p.full += std::max(0.0, static_cast<double>(*usable[i]->fullChargeCapacity));
            p.design += static_cast<double>(*usable[i]->designCapacity);
        }
        const auto count = static_cast<double>(to - from);
        // The time is averaged along with the capacities, so a point sits in the middle of the
        // readings it stands for and not at the first of them.
        points.push_back({p.time / count, p.full / count, p.design / count});
    }
    return points;
}

// 1, 2 or 5 times a power of ten: a step that gives round gridline values.
[[nodiscard]] double niceStep(double raw)
{
    // Written as a negated comparison so that NaN is caught too; the logarithm below needs a
    // positive, finite number. The answer 1 keeps callers from dividing by zero.
    if (!(raw > 0) || !std::isfinite(raw)) {
        return 1;
    }
    // The power of ten at or below the value. For 4375 it is 1000, and the loop then passes over
    // 1000 and 2000 and returns 5000.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * power) {
            return m * power;
        }
    }
    // The value lies between five and ten times the power, so the next round step is the following
    // power of ten: 7300 gives 10000.
    return 10 * power;
}

// One decimal is fine enough for the drawing and keeps the page small. QString::number writes a
// point whatever the locale, which SVG needs, as a decimal comma would split the number in two.
[[nodiscard]] QString coordinate(double v)
{
    return QString::number(v, 'f', 1);
}

// Writes the upper part of a battery's section: health and wear, the bar, a table of capacities
// and the notes. Design capacity, full-charge capacity and chemistry are left out when unknown,
// whereas health, wear and cycle count stay and show a dash.
void appendSummary(QString& out, const BatteryInfo& b, const BatteryPageTexts& t)
{
    const auto health = b.healthPercent();
    out += QStringLiteral("<div class=\"figure\"><span class=\"health\">");
    if (health) {
        // Whole, halves up, as the card shows it; the grade still uses the exact value.
        out += QString::number(static_cast<std::int64_t>(std::floor(*health + 0.5))) +
               QStringLiteral("<span class=\"unit\">%</span>");
    } else {
        out += kDash;
    }
    out += QStringLiteral("</span><span class=\"wear\">") + escaped(t.wearLabel) + u' ' +
           wearText(b.wearPercent()) + QStringLiteral("</span></div>\n");
    // The bar uses the health with one decimal, not the rounded figure above it. Unknown health
    // draws an empty bar. The bar is hidden from screen readers because the number is already
    // there as text.
    out += QStringLiteral("<div class=\"bar\" aria-hidden=\"true\"><span style=\"width:") +
           QString::number(health.value_or(0.0), 'f', 1) + QStringLiteral("%\"></span></div>\n");
    if (health) {
        out += QStringLiteral("<p class=\"explain\">") + escaped(t.healthExplain) + QStringLiteral("</p>\n");
    }
    out += QStringLiteral("<hr>\n<table class=\"figures\">\n");
    // Escapes both the label and the value, so callers pass plain text. The chemistry comes from
    // the battery and could hold anything.
    const auto row = [&](const QString& label, const QString& value) {
        out += QStringLiteral("<tr><th>") + escaped(label) + QStringLiteral("</th><td>") + escaped(value) +
               QStringLiteral("</td></tr>\n");
    };
    const QString unit = u' ' + QString::fromLatin1(capacityUnitName(b.capacityUnit));
    if (b.designCapacity) {
        row(t.designCapacity, formatMwh(*b.designCapacity) + unit);
    }
    if (b.fullChargeCapacity) {
        row(t.fullChargeCapacity, formatMwh(*b.fullChargeCapacity) + unit);
    }
    row(t.cycleCount, b.cycleCount ? QString::number(*b.cycleCount) : kDash);
    if (b.chemistry) {
        row(t.chemistry, *b.chemistry);
    }
    out += QStringLiteral("</table>\n");
    const QStringList notes = flagNotes(*t.flags, b);
    // The list is skipped when there are no notes, so no empty list is announced or takes up
    // space.
    if (!notes.isEmpty()) {
        out += QStringLiteral("<ul class=\"flags\" aria-label=\"") + escaped(t.flags->notes.toString()) +
               QStringLiteral("\">\n");
        for (const QString& note : notes) {
            out += QStringLiteral("<li>") + escaped(note) + QStringLiteral("</li>\n");
        }
        out += QStringLiteral("</ul>\n");
    }
}

// Writes the table of raw kernel values under the summary. Each row shows the readable label, the
// kernel's own name below it, the value and, where describeAttribute gave one, the note.
void appendAttributes(QString& out, const std::vector<SysfsAttribute>& attributes,
                      const BatteryPageStrings& words)
{
    if (attributes.empty()) {
        return;
    }
    // Worked out once from the full list and handed to every row, since a single attribute cannot
    // tell which way its battery counts.
    const bool energyBased = countsEnergy(attributes);
    out += QStringLiteral("<h3>") + escaped(words.kernelHeading.view()) +
           QStringLiteral("</h3>\n<table class=\"attributes\">\n");
    for (const SysfsAttribute& a : orderedAttributes(attributes)) {
        const AttributeLine line = describeAttribute(a, energyBased, words);
        out += QStringLiteral("<tr><th>") + escaped(line.label) + QStringLiteral("<span class=\"name\">") +
               escaped(a.name) + QStringLiteral("</span></th><td");
        if (!line.note.isEmpty()) {
            out += QStringLiteral(" class=\"muted\"");
        }
        out += u'>' + escaped(line.value);
        if (!line.note.isEmpty()) {
            out += QStringLiteral("<span class=\"note\">") + escaped(line.note) + QStringLiteral("</span>");
        }
        out += QStringLiteral("</td></tr>\n");
    }
    out += QStringLiteral("</table>\n");
}

// Writes a complete section for one battery. The grade class goes on the outer element, so
// everything inside takes its colour from it. The summary has a box of its own, which the print
// rules keep on one page, while the long attribute table may break between rows.
void appendBattery(QString& out, const BatteryDetails& battery, const BatteryPageTexts& t)
{
    const HealthGrade grade = gradeFor(battery.info.healthPercent());
    QString title = t.batteryId;
    if (battery.info.manufacturer) {
        title += QStringLiteral(" · ") + *battery.info.manufacturer;
    }
    out += QStringLiteral("<section class=\"battery ") + gradeClass(grade) +
           QStringLiteral("\">\n<div class=\"summary\">\n<div class=\"title-row\"><h2>") + escaped(title);
    // The supply's name goes inside the heading but in its own span, so it can be set in a lighter
    // weight; the style sheet also isolates spans, so right-to-left text in it does not reorder
    // the title.
    if (!battery.supplyName.isEmpty()) {
        out += QStringLiteral("<span class=\"supply\">") + escaped(battery.supplyName) +
               QStringLiteral("</span>");
    }
    out += QStringLiteral("</h2><span class=\"badge\">") + escaped(gradeLabel(t, grade)) +
           QStringLiteral("</span></div>\n");
    appendSummary(out, battery.info, t);
    out += QStringLiteral("</div>\n");
    appendAttributes(out, battery.attributes, *t.page);
    out += QStringLiteral("</section>\n");
}

// The battery's name as its card gives it when the log's key is one of the batteries shown, else the key.
[[nodiscard]] QString historyTitle(const BatteryHistory& history, const BatteryPageData& data,
                                   const BatteryPageTexts& t)
{
    // The log was kept without a battery key, so no single battery can be named and a general
    // title is used.
    if (!history.battery) {
        return t.history->reportHistory.toString();
    }
    for (const BatteryDetails& battery : data.batteries) {
        const QString key = batteryKey(battery.info);
        // A battery without a key must not match, or it could lend its name to a log whose key is
        // empty as well. The first battery with the same key wins.
        if (!key.isEmpty() && key == *history.battery) {
            QString title = t.batteryId;
            if (battery.info.manufacturer) {
                title += QStringLiteral(" · ") + *battery.info.manufacturer;
            }
            return battery.supplyName.isEmpty() ? title : title + u' ' + battery.supplyName;
        }
    }
    // A battery that is no longer among those shown keeps its history on the page under the key
    // itself.
    return *history.battery;
}

void appendHistory(QString& out, const BatteryPageData& data, const BatteryPageTexts& t)
{
    const HistoryStrings& w = *t.history;
    const HistoryPhrases phrases(w, t.language);
    out += QStringLiteral("<section class=\"history\">\n<h2 class=\"section\">") + escaped(w.heading.view()) +
           QStringLiteral("</h2>\n");
    // A history that is present but empty gets a hint on how to start recording and the command
    // for it. The section is closed here, before the early return, so the markup stays balanced.
    if (data.history->empty()) {
        out += QStringLiteral("<div class=\"empty\"><h2>") + escaped(w.noHistory.view()) +
               QStringLiteral("</h2><p>") + escaped(w.howHistoryGrows.view()) + QStringLiteral("</p><p>") +
               escaped(w.enableTimer.view()) + QStringLiteral("</p><p><code>") +
               escaped(kRecordTimerCommand) + QStringLiteral("</code></p></div>\n</section>\n");
        return;
    }
    for (const BatteryHistory& history : *data.history) {
        const HistoryAnalysis analysis = analyseHistory(history);
        const QString title = historyTitle(history, data, t);
        out += QStringLiteral("<div class=\"battery\">\n<h3>") + escaped(title) + QStringLiteral("</h3>\n");
        if (history.coversSeveralBatteries) {
            out += QStringLiteral("<p class=\"several\">") + escaped(w.severalBatteries.view()) +
                   QStringLiteral("</p>\n");
        }
        // The chart's title is passed as plain text, because historyChart escapes it itself;
        // escaping here as well would show "&amp;" to the reader.
        const QString chart = historyChart(history, w.heading.toString() + QStringLiteral(" · ") + title);
        // An empty chart means that no reading could be drawn. The figure is then left out
        // together with its legend, and the outlook below still follows.
        if (!chart.isEmpty()) {
            out += QStringLiteral("<figure class=\"chart\">") + chart +
                   QStringLiteral("<figcaption class=\"legend\"><span class=\"full\">") +
                   escaped(t.fullChargeCapacity) + QStringLiteral("</span><span class=\"design\">") +
                   escaped(t.designCapacity) + QStringLiteral("</span></figcaption></figure>\n");
        }
        out += QStringLiteral("<table class=\"figures outlook\">\n");
        // With a fitted line the wear rate is shown with two projections, to 80 and to 70.
        // Otherwise the analysis may give a reason for having none, and that takes the place of
        // the outlook.
        if (analysis.fit) {
            out += QStringLiteral("<tr><th>") + escaped(w.wearRate.view()) + QStringLiteral("</th><td>") +
                   escaped(phrases.rate(*analysis.fit)) + QStringLiteral("</td></tr>\n<tr><th>") +
                   escaped(w.outlook.view()) + QStringLiteral("</th><td><span>") +
                   escaped(phrases.projection(80, *analysis.fit)) + QStringLiteral("</span><span>") +
                   escaped(phrases.projection(70, *analysis.fit)) + QStringLiteral("</span></td></tr>\n");
        } else if (analysis.reason) {
            out += QStringLiteral("<tr><th>") + escaped(w.outlook.view()) + QStringLiteral("</th><td>") +
                   escaped(phrases.reason(*analysis.reason)) + QStringLiteral("</td></tr>\n");
        }
        out += QStringLiteral("</table>\n</div>\n");
    }
    out += QStringLiteral("</section>\n");
}

// "2024-05-01 14:03 (UTC+02:00)": the same in every language, and the offset leaves no doubt.
[[nodiscard]] QString reportTime(const QDateTime& at)
{
    // The offset is in seconds. Its sign is written apart from the digits, because half an hour
    // behind UTC has zero whole hours and would lose the minus: -1800 gives 30 minutes and is
    // written "UTC-00:30".
    const int offset = at.offsetFromUtc();
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return at.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral(" (UTC") +
           (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QChar(u'0'))
               .arg(minutes % 60, 2, 10, QChar(u'0')) +
           u')';
}

} // namespace

// Turns one attribute into a row, from the surest case to the least sure: a value that could not
// be read, then text, then a number. What fails to parse keeps its raw text with a note, so
// nothing the kernel reported is dropped.
AttributeLine describeAttribute(const SysfsAttribute& attribute, bool energyBased,
                                const BatteryPageStrings& words)
{
    const std::size_t index = knownIndex(attribute.name);
    const bool known = index < kKnownCount;
    const QString label =
        known ? (words.*kKnownAttributes[index].label).toString() : labelFromName(attribute.name);
    // Checked before anything else, since all that follows reads the value. The row stays with a
    // dash, so the reader sees that the attribute exists.
    if (!attribute.value) {
        return AttributeLine{label, kDash, words.unreadable.toString()};
    }
    const QString& raw = *attribute.value;
    // An unknown attribute has no unit, so even a number is shown exactly as written and never
    // scaled on a guess.
    const Unit unit = known ? kKnownAttributes[index].unit : Unit::text;
    if (unit == Unit::text) {
        return AttributeLine{label, selectedChoice(raw, words).value_or(raw), QString()};
    }
    bool ok = false;
    const qlonglong v = raw.toLongLong(&ok);
    if (!ok) {
        // Not a number, or beyond any real reading.
        return AttributeLine{label, raw, words.unexpectedValue.toString()};
    }
    return numericLine(label, v, unit, energyBased, words);
}

// Gives the names in table order as separate strings, so the caller's list does not depend on the
// table.
std::vector<QString> knownAttributeNames()
{
    std::vector<QString> names;
    for (const KnownAttribute& known : kKnownAttributes) {
        names.push_back(known.name.toString());
    }
    return names;
}

// Takes the list by value and sorts that copy, so the caller's own list keeps its order unless it
// was moved in.
std::vector<SysfsAttribute> orderedAttributes(std::vector<SysfsAttribute> attributes)
{
    // The kernel's uevent file is a combined listing of properties that have attributes of their
    // own, so it would only repeat them in one unreadable cell.
    std::erase_if(attributes, [](const SysfsAttribute& a) { return a.name == QStringLiteral("uevent"); });
    std::stable_sort(attributes.begin(), attributes.end(),
                     [](const SysfsAttribute& l, const SysfsAttribute& r) {
                         const std::size_t li = knownIndex(l.name);
                         const std::size_t ri = knownIndex(r.name);
                         // Known attributes follow the table. Unknown ones all share the index
                         // kKnownCount, so they come last and are ordered by name among
                         // themselves.
                         return li != ri ? li < ri : l.name < r.name;
                     });
    return attributes;
}

// Draws the full-charge and design capacities over time as one SVG element. The readings are
// thinned to points first, the axis is then fitted to them, and grid, labels, curves and dots are
// written in that order, since later SVG elements cover earlier ones. The title must be plain
// text. The result is empty when there is nothing to draw.
QString historyChart(const BatteryHistory& history, const QString& title)
{
    const std::vector<ChartPoint> points = chartPoints(history);
    if (points.empty()) {
        return {};
    }
    // Starts from a real value and not from zero, so the range reflects the data. Both curves are
    // included, which keeps the design line inside the plot.
    double low = points.front().full;
    double high = low;
    for (const ChartPoint& p : points) {
        low = std::min({low, p.full, p.design});
        high = std::max({high, p.full, p.design});
    }
    // From below the 70 % level, so a slow fall does not look like a cliff.
    low = std::min(low, high * 0.65);
    // Both ends are moved outwards to multiples of the step. With a highest value of 50000 and a
    // lowest of 41000, low becomes 32500, a quarter of the range is 4375, the step is 5000, and
    // the axis runs from 30000 to 50000 with five gridlines.
    const double step = niceStep((high - low) / 4);
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;
    // When all values are zero both ends meet, and `y` would divide by zero; one step of height
    // prevents that.
    if (!(high > low)) {
        high = low + step;
    }
    // A single point, or points that share one time, have no width. A span of 1 avoids dividing by
    // zero and puts them on the left edge.
    const double span = points.back().time > 0 ? points.back().time : 1;
    const auto x = [&](double time) { return kPlotLeft + time / span * (kPlotRight - kPlotLeft); };
    // SVG counts downwards, so the value is subtracted from the bottom edge. On an axis from 30000
    // to 50000, 40000 lies halfway at 208 - 0.5 * 196 = 110.
    const auto y = [&](double v) {
        return kPlotBottom - (v - low) / (high - low) * (kPlotBottom - kPlotTop);
    };

    // The first sample can be read without a check, because the early return above has already
    // dealt with a history that has no points.
    const QString unit = QString::fromLatin1(capacityUnitName(history.samples.front().capacityUnit));
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ") +
                  coordinate(kChartWidth) + u' ' + coordinate(kChartHeight) +
                  QStringLiteral("\" role=\"img\" preserveAspectRatio=\"xMidYMid meet\"><title>") +
                  escaped(title) + QStringLiteral("</title>\n<g class=\"grid\">");
    QString labels;
    // A handful of lines: the step was chosen for about four.
    for (int i = 0; i <= 12 && low + i * step <= high + step / 2; ++i) {
        // Computed from the index and not by adding up, so rounding errors do not grow from line
        // to line. The half step allowed in the loop condition keeps the top line when rounding
        // puts it slightly above `high`, and the limit of 12 bounds the loop in any case.
        const double v = low + i * step;
        svg += QStringLiteral("<line x1=\"") + coordinate(kPlotLeft) + QStringLiteral("\" x2=\"") +
               coordinate(kPlotRight) + QStringLiteral("\" y1=\"") + coordinate(y(v)) +
               QStringLiteral("\" y2=\"") + coordinate(y(v)) + QStringLiteral("\"/>");
        // Labels are gathered apart and written after the grid group, so they stay outside its
        // styling. The text ends 8 units left of the plot, and the 4 units added to its height
        // bring it about level with its line.
        labels += QStringLiteral("<text x=\"") + coordinate(kPlotLeft - 8) + QStringLiteral("\" y=\"") +
                  coordinate(y(v) + 4) + QStringLiteral("\" text-anchor=\"end\">") +
                  formatMwh(static_cast<std::int64_t>(std::llround(v))) + QStringLiteral("</text>");
    }
    svg += QStringLiteral("</g>\n<g>") + labels + QStringLiteral("<text x=\"") + coordinate(kPlotLeft - 8) +
           QStringLiteral("\" y=\"") + coordinate(kChartHeight - 4) +
           QStringLiteral("\" text-anchor=\"end\">") + unit + QStringLiteral("</text>");
    // The date that time zero stands for on the axis, found again here because the points keep
    // only seconds. It takes the earliest valid time among samples with a positive design capacity
    // and a full-charge capacity. The dates under the chart are therefore UTC dates.
    const QDateTime origin = [&] {
        QDateTime first;
        for (const CapacitySample& s : history.samples) {
            if (s.time.isValid() && s.designCapacity && *s.designCapacity > 0 && s.fullChargeCapacity &&
                (!first.isValid() || s.time < first)) {
                first = s.time;
            }
        }
        return first.toUTC();
    }();
    // Puts a date below the plot at a point's own time. The anchor says which end of the text sits
    // there: "start" lets the first date run to the right and "end" lets the last run to the left,
    // so both stay within the drawing.
    const auto dateLabel = [&](double time, const char* anchor) -> QString {
        return QStringLiteral("<text x=\"") + coordinate(x(time)) + QStringLiteral("\" y=\"") +
               coordinate(kChartHeight - 4) + QStringLiteral("\" text-anchor=\"") +
               QString::fromLatin1(anchor) + QStringLiteral("\">") +
               origin.addSecs(static_cast<qint64>(time)).date().toString(Qt::ISODate) +
               QStringLiteral("</text>");
    };
    svg += dateLabel(0, "start");
    // With no time between the points both dates would be printed over each other, so only the
    // first is written.
    if (points.back().time > 0) {
        svg += dateLabel(points.back().time, "end");
    }
    svg += QStringLiteral("</g>\n");
    // Both curves share this code; the pointer to member says which capacity is drawn, and the
    // class picks the line's style.
    const auto polyline = [&](const char* cls, double ChartPoint::*value) -> QString {
        QString line =
            QStringLiteral("<polyline class=\"") + QString::fromLatin1(cls) + QStringLiteral("\" points=\"");
        for (const ChartPoint& p : points) {
            line += coordinate(x(p.time)) + u',' + coordinate(y(p.*value)) + u' ';
        }
        // Each pair is written with a space after it, and the last one is removed. There is at
        // least one point here, so the space is there to remove.
        line.chop(1);
        return line + QStringLiteral("\"/>\n");
    };
    // The design line goes first, so the full-charge curve stays visible where the two meet.
    svg += polyline("design", &ChartPoint::design) + polyline("full", &ChartPoint::full);
    if (points.size() <= kMaxDots) {
        for (const ChartPoint& p : points) {
            svg += QStringLiteral("<circle class=\"dot\" cx=\"") + coordinate(x(p.time)) +
                   QStringLiteral("\" cy=\"") + coordinate(y(p.full)) + QStringLiteral("\" r=\"2.5\"/>");
        }
        svg += u'\n';
    }
    return svg + QStringLiteral("</svg>");
}

// Puts the whole page together and returns it. It needs texts.page in any case, the flag texts as
// soon as there is a battery, and the history texts when data.history is set; none of these
// pointers is checked. No batteries and no history is valid input and still gives a complete page.
QString buildBatteryReportPage(const BatteryPageData& data, const BatteryPageTexts& texts)
{
    const BatteryPageStrings& words = *texts.page;
    const QString product = QStringLiteral("Ampora");
    // Without a product name the page is headed by the general battery title. The same text serves
    // the browser's title and the heading.
    const QString heading = data.productName.value_or(texts.batteryId);
    QString out;
    // Only a first guess to save repeated growing; a longer page still fits, because the string
    // grows by itself.
    out.reserve(16 * 1024);
    // Our texts are escaped first and their placeholders filled after, so the time can come as markup.
    out += QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + escaped(texts.language) +
           QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                          "<meta name=\"color-scheme\" content=\"light dark\">\n"
                          "<meta name=\"generator\" content=\"Ampora " AMPORA_VERSION "\">\n<title>") +
           escaped(words.reportTitle.view()) + QStringLiteral(" · ") + escaped(heading) +
           QStringLiteral("</title>\n<style>") + kStyle +
           QStringLiteral("</style>\n</head>\n<body>\n<header>\n<p class=\"overline\">") +
           escaped(words.overline.view()).arg(product) + QStringLiteral("</p>\n<h1>") + escaped(heading) +
           QStringLiteral("</h1>\n");
    // An invalid time would print as an empty text, so the whole line is left out.
    if (data.generatedAt.isValid()) {
        // Qt::ISODate writes no offset for a plain local time. Converting to a fixed offset of the
        // same size keeps the clock time and makes the offset part of the text, so the
        // machine-readable value names one exact moment. The element goes in after the phrase is
        // escaped, or its tags would appear as text.
        const QString time =
            QStringLiteral("<time datetime=\"") +
            data.generatedAt.toOffsetFromUtc(data.generatedAt.offsetFromUtc()).toString(Qt::ISODate) +
            QStringLiteral("\">") + reportTime(data.generatedAt) + QStringLiteral("</time>");
        out += QStringLiteral("<p class=\"meta\">") + escaped(words.reportMadeOn.view()).arg(time) +
               QStringLiteral("</p>\n");
    }
    out += QStringLiteral("</header>\n<main>\n");
    // The history below does not depend on this: a machine without a battery at the moment can
    // still show what was logged earlier.
    if (data.batteries.empty()) {
        out += QStringLiteral("<section class=\"empty\"><h2>") + escaped(texts.noBatteryTitle) +
               QStringLiteral("</h2><p>") + escaped(texts.noBatterySubtitle) +
               QStringLiteral("</p></section>\n");
    }
    for (const BatteryDetails& battery : data.batteries) {
        appendBattery(out, battery, texts);
    }
    if (data.history) {
        appendHistory(out, data, texts);
    }
    // Both placeholders are filled by a single call, so a percent sign in the first value could
    // not be mistaken for the second placeholder. AMPORA_VERSION must be a string literal, because
    // it is joined to its neighbours at compile time.
    out += QStringLiteral("</main>\n<footer>") +
           escaped(words.footer.view())
               .arg(product + QStringLiteral(" " AMPORA_VERSION), QStringLiteral("/sys/class/power_supply")) +
           QStringLiteral("</footer>\n</body>\n</html>\n");
    return out;
}

} // namespace ampora
