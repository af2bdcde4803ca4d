#include "logic/report/battery_report_page.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace ampora {
namespace {

// How the kernel writes an attribute's value.
enum class Unit {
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
    count,
    cycles, // 0 means the battery does not count them
    flag,   // 0 or 1
};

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
constexpr auto kKnownCount = static_cast<std::size_t>(std::size(kKnownAttributes));

[[nodiscard]] std::size_t knownIndex(QStringView name)
{
    for (std::size_t i = 0; i < kKnownCount; ++i) {
        if (kKnownAttributes[i].name == name) {
            return i;
        }
    }
    return kKnownCount;
}

const QString kDash = QStringLiteral("—");

// A driver's own attribute has no label of ours; its name with spaces is the best plain text there is.
[[nodiscard]] QString labelFromName(const QString& name)
{
    QString label = name;
    label.replace(u'_', u' ');
    if (!label.isEmpty()) {
        label[0] = label[0].toUpper();
    }
    return label;
}

// Millionths to units with two decimals, without a "-0.00" for a tiny negative reading.
[[nodiscard]] QString fromMicro(std::int64_t micro, QStringView unit)
{
    QString text = QString::number(static_cast<double>(micro) / 1e6, 'f', 2);
    if (text == QStringLiteral("-0.00")) {
        text = QStringLiteral("0.00");
    }
    return text + u' ' + unit;
}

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
    return QString::number(hours) + QStringLiteral(" h ") +
           QStringLiteral("%1").arg(static_cast<qlonglong>(minutes), 2, 10, QChar(u'0')) +
           QStringLiteral(" min");
}

// Settings the user may change are written as every choice with the current one in brackets
// ("[auto] inhibit-charge force-discharge"); the reader wants the current one first.
[[nodiscard]] std::optional<QString> selectedChoice(const QString& raw, const BatteryPageStrings& words)
{
    const QStringList choices = raw.split(u' ', Qt::SkipEmptyParts);
    QString selected;
    QStringList others;
    for (const QString& choice : choices) {
        if (choice.size() > 2 && choice.startsWith(u'[') && choice.endsWith(u']') && selected.isEmpty()) {
            selected = choice.mid(1, choice.size() - 2);
        } else {
            others << choice;
        }
    }
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    if (others.isEmpty()) {
        return selected;
    }
    // A full-width colon, as Chinese and Japanese write it, carries its own space.
    const QStringView lead = words.alsoPossible.view();
    return selected + QStringLiteral(" (") + lead +
           (lead.endsWith(u'\uFF1A') ? QString() : QStringLiteral(" ")) + others.join(QStringLiteral(", ")) +
           u')';
}

[[nodiscard]] AttributeLine numericLine(const QString& label, std::int64_t v, Unit unit, bool energyBased,
                                        const BatteryPageStrings& words)
{
    const auto line = [&](QString value, bool expected = true) {
        return AttributeLine{label, std::move(value),
                             expected ? QString() : words.unexpectedValue.toString()};
    };
    switch (unit) {
    case Unit::percent:
        return line(QString::number(v) + QStringLiteral(" %"), v >= 0);
    case Unit::energyOrCharge:
        return numericLine(label, v, energyBased ? Unit::energy : Unit::charge, energyBased, words);
    case Unit::energy:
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
        return line(QString::number(static_cast<double>(v) / 10.0, 'f', 1) + QStringLiteral(" °C"));
    case Unit::seconds:
        return v >= 0 ? line(duration(v)) : line(QString::number(v), false);
    case Unit::cycles:
        if (v == 0) {
            return AttributeLine{label, kDash, words.cyclesNotCounted.toString()};
        }
        return line(QString::number(v), v > 0);
    case Unit::flag:
        if (v == 0 || v == 1) {
            return line((v == 1 ? words.yes : words.no).toString());
        }
        return line(QString::number(v), false);
    case Unit::count:
    case Unit::text:
        break;
    }
    return line(QString::number(v));
}

// What has no place in a page: control characters (C0 but tab and line feed, DEL, C1) and noncharacters.
[[nodiscard]] bool unfitForPage(char32_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n') || (c >= 0x7F && c <= 0x9F) ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Text from the kernel, safe inside an element or a quoted attribute; what has no place in a page, and a
// surrogate without its pair (which no encoding can write), becomes U+FFFD.
[[nodiscard]] QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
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
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t cp = QChar::surrogateToUcs4(c, text[i + 1]);
            if (unfitForPage(cp)) {
                out += QChar(0xFFFD);
            } else {
                out += c;
                out += text[i + 1];
            }
            ++i;
        } else if (c.isSurrogate() || unfitForPage(c.unicode())) {
            out += QChar(0xFFFD);
        } else {
            out += c;
        }
    }
    return out;
}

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
    const bool whole = *wear == static_cast<double>(static_cast<std::int64_t>(*wear));
    return QString::number(*wear, 'f', whole ? 0 : 1) + QStringLiteral(" %");
}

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
  .summary, tr { break-inside: avoid; }
  h3 { break-after: avoid; }
}
)css");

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
    out += QStringLiteral("<div class=\"bar\" aria-hidden=\"true\"><span style=\"width:") +
           QString::number(health.value_or(0.0), 'f', 1) + QStringLiteral("%\"></span></div>\n");
    if (health) {
        out += QStringLiteral("<p class=\"explain\">") + escaped(t.healthExplain) + QStringLiteral("</p>\n");
    }
    out += QStringLiteral("<hr>\n<table class=\"figures\">\n");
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
}

void appendAttributes(QString& out, const std::vector<SysfsAttribute>& attributes,
                      const BatteryPageStrings& words)
{
    if (attributes.empty()) {
        return;
    }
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

void appendBattery(QString& out, const BatteryDetails& battery, const BatteryPageTexts& t)
{
    const HealthGrade grade = gradeFor(battery.info.healthPercent());
    QString title = t.batteryId;
    if (battery.info.manufacturer) {
        title += QStringLiteral(" · ") + *battery.info.manufacturer;
    }
    out += QStringLiteral("<section class=\"battery ") + gradeClass(grade) +
           QStringLiteral("\">\n<div class=\"summary\">\n<div class=\"title-row\"><h2>") + escaped(title);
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

// "2024-05-01 14:03 (UTC+02:00)": the same in every language, and the offset leaves no doubt.
[[nodiscard]] QString reportTime(const QDateTime& at)
{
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

AttributeLine describeAttribute(const SysfsAttribute& attribute, bool energyBased,
                                const BatteryPageStrings& words)
{
    const std::size_t index = knownIndex(attribute.name);
    const bool known = index < kKnownCount;
    const QString label =
        known ? (words.*kKnownAttributes[index].label).toString() : labelFromName(attribute.name);
    if (!attribute.value) {
        return AttributeLine{label, kDash, words.unreadable.toString()};
    }
    const QString& raw = *attribute.value;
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

std::vector<SysfsAttribute> orderedAttributes(std::vector<SysfsAttribute> attributes)
{
    std::erase_if(attributes, [](const SysfsAttribute& a) { return a.name == QStringLiteral("uevent"); });
    std::stable_sort(attributes.begin(), attributes.end(),
                     [](const SysfsAttribute& l, const SysfsAttribute& r) {
                         const std::size_t li = knownIndex(l.name);
                         const std::size_t ri = knownIndex(r.name);
                         return li != ri ? li < ri : l.name < r.name;
                     });
    return attributes;
}

QString buildBatteryReportPage(const BatteryPageData& data, const BatteryPageTexts& texts)
{
    const BatteryPageStrings& words = *texts.page;
    const QString product = QStringLiteral("Ampora");
    const QString heading = data.productName.value_or(texts.batteryId);
    QString out;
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
    if (data.generatedAt.isValid()) {
        const QString time =
            QStringLiteral("<time datetime=\"") +
            data.generatedAt.toOffsetFromUtc(data.generatedAt.offsetFromUtc()).toString(Qt::ISODate) +
            QStringLiteral("\">") + reportTime(data.generatedAt) + QStringLiteral("</time>");
        out += QStringLiteral("<p class=\"meta\">") + escaped(words.reportMadeOn.view()).arg(time) +
               QStringLiteral("</p>\n");
    }
    out += QStringLiteral("</header>\n<main>\n");
    if (data.batteries.empty()) {
        out += QStringLiteral("<section class=\"empty\"><h2>") + escaped(texts.noBatteryTitle) +
               QStringLiteral("</h2><p>") + escaped(texts.noBatterySubtitle) +
               QStringLiteral("</p></section>\n");
    }
    for (const BatteryDetails& battery : data.batteries) {
        appendBattery(out, battery, texts);
    }
    out += QStringLiteral("</main>\n<footer>") +
           escaped(words.footer.view())
               .arg(product + QStringLiteral(" " AMPORA_VERSION), QStringLiteral("/sys/class/power_supply")) +
           QStringLiteral("</footer>\n</body>\n</html>\n");
    return out;
}

} // namespace ampora
