/*
 * Defines the columns of the list of many reports as one table of plain functions, so that the
 * heading, sorting and text of a column sit side by side. Sorting asks a column for a key made
 * from the row and the limits, while drawing asks it for a text in the interface language. The two
 * are separate on purpose: figures sort as numbers and texts sort case-folded, whatever the cell
 * shows. A row without a battery still gets texts, with the reason standing in the model and notes
 * columns.
 */
#include "fleet/fleet_columns.h"

#include "formats/report_fields.h"
#include "l10n/app_strings.h"
#include "l10n/cli_strings.h"
#include "l10n/flag_strings.h"
#include "l10n/fleet_strings.h"
#include "logic/models/battery_figures.h"
#include "logic/models/visible_text.h"
#include "reports/read_reasons.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

namespace ampora {
namespace {

// The member is a template argument, not a captured value, so each use is a plain function that
// fits the heading pointer of FleetColumnSpec.
template <vantrel::UiText FleetStrings::*text> QString heading(vantrel::VantrelLocale locale)
{
    return (fleetStringsFor(locale).*text).toString();
}

[[nodiscard]] bool unreadable(const FleetRow& row)
{
    return row.error.has_value();
}

// A missing text and an empty one both give no key, so both sort last. Case folding makes "LGC"
// and "lgc" equal keys.
[[nodiscard]] FleetSortKey textKey(const std::optional<QString>& v)
{
    return v && !v->isEmpty() ? FleetSortKey(v->toCaseFolded()) : FleetSortKey();
}

// A battery's figure as the formats read it, by the field's name: the list sorts by what `--json` writes.
template <std::size_t field> FleetSortKey figureKey(const FleetRow& row, const BatteryLimits& limits)
{
    if (!row.battery) {
        return {};
    }
    const formats::FieldValue value = formats::kBatteryFields[field].value(*row.battery, limits);
    // Counts become doubles so that a column's figures share one alternative of the variant; a
    // variant compares by alternative first, and by value only within the same one.
    if (const auto* count = std::get_if<std::int64_t>(&value)) {
        return double(*count);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return *number;
    }
    // A value that is neither a count nor a number has no place in a numeric order and sorts last.
    return {};
}

// Runs while compiling, which is what lets its result be the template argument of figureKey; the
// table thus names fields by their text without a lookup at run time.
consteval std::size_t field(std::string_view name)
{
    return formats::fieldIndex(formats::kBatteryFields, name);
}

// Capacities and counts keep the one form the card gives them in every language: "57 000 mWh", "312".
[[nodiscard]] const FigureFormat& fixedForms()
{
    return FigureFormat::fixed();
}

} // namespace

bool showsFileName(const FleetRow& row)
{
    return unreadable(row) || !FleetRows::namesComputer(row);
}

QString whyEmpty(const FleetRow& row, vantrel::VantrelLocale locale)
{
    // Worded as it is shown, so that it follows the interface language like the rest of the row.
    return unreadable(row) ? withVisibleControls(reports::readFailureText(*row.error, cliStringsFor(locale)))
                           : appExtraStringsFor(locale).noBatteryInReport.toString();
}

// The position of an entry is its identity: fleetColumn indexes this array with the enum's value,
// so a column added or moved here must be added or moved in FleetColumn too. An entry left out at
// the end would still compile, but with null functions.
const std::array<FleetColumnSpec, kFleetColumnCount> kFleetColumns{{
    {"", heading<&FleetStrings::columnComputer>, false, 180,
     [](const FleetRow& row, const BatteryLimits&) {
         // An unreadable report names no computer: its file stands there, and sorts with the unknowns.
         return unreadable(row) ? FleetSortKey() : FleetSortKey(FleetRows::computerOf(row).toCaseFolded());
     },
     [](const FleetRow& row, const FleetCellWords&) {
         // Its file's name where the report names no computer, the reason beside it.
         return withVisibleControls(showsFileName(row) ? QFileInfo(row.report->source).fileName()
                                                       : FleetRows::computerOf(row));
     }},
    {"", heading<&FleetStrings::columnModel>, false, 150,
     [](const FleetRow& row, const BatteryLimits&) {
         return row.battery ? textKey(row.battery->model) : FleetSortKey();
     },
     [](const FleetRow& row, const FleetCellWords& strings) {
         // The reason takes the model's place in a row without a battery, though such a row has no
         // key here and sorts last.
         return row.battery ? visibleOrEmpty(row.battery->model) : whyEmpty(row, strings.locale);
     }},
    {"", heading<&FleetStrings::columnBattery>, false, 160,
     [](const FleetRow& row, const BatteryLimits&) {
         return row.battery ? textKey(row.battery->manufacturer) : FleetSortKey();
     },
     [](const FleetRow& row, const FleetCellWords&) {
         // Collected as parts so that a maker without a serial number, or the reverse, shows no
         // stray separator.
         QStringList parts;
         if (row.battery && row.battery->manufacturer) {
             parts << visibleOrEmpty(row.battery->manufacturer);
         }
         if (row.battery && row.battery->serialNumber) {
             parts << visibleOrEmpty(row.battery->serialNumber);
         }
         return parts.join(QStringLiteral(" · "));
     }},
    {"healthPercent", heading<&FleetStrings::columnHealth>, true, 104, figureKey<field("healthPercent")>,
     [](const FleetRow& row, const FleetCellWords& strings) {
         return row.battery ? strings.numbers.figures().healthPercent(row.battery->healthPercent())
                            : QString();
     }},
    {"wearPercent", heading<&FleetStrings::columnWear>, true, 104, figureKey<field("wearPercent")>,
     [](const FleetRow& row, const FleetCellWords& strings) {
         return row.battery ? strings.numbers.figures().wear(row.battery->wearPercent()) : QString();
     }},
    {"cycleCount", heading<&FleetStrings::columnCycles>, true, 92, figureKey<field("cycleCount")>,
     [](const FleetRow& row, const FleetCellWords&) {
         return row.battery ? fixedForms().cycles(row.battery->cycleCount) : QString();
     }},
    {"designCapacity", heading<&FleetStrings::columnDesign>, true, 120, figureKey<field("designCapacity")>,
     [](const FleetRow& row, const FleetCellWords&) {
         // Capacity is worded together with the battery's own unit, so both are taken from the
         // same battery; a capacity the report leaves out gives an empty cell.
         const BatteryInfo* b = row.battery ? &*row.battery : nullptr;
         return b && b->designCapacity ? fixedForms().capacity(b->designCapacity, b->capacityUnit)
                                       : QString();
     }},
    {"fullChargeCapacity", heading<&FleetStrings::columnFullCharge>, true, 156,
     figureKey<field("fullChargeCapacity")>,
     [](const FleetRow& row, const FleetCellWords&) {
         const BatteryInfo* b = row.battery ? &*row.battery : nullptr;
         return b && b->fullChargeCapacity ? fixedForms().capacity(b->fullChargeCapacity, b->capacityUnit)
                                           : QString();
     }},
    {"", heading<&FleetStrings::columnScanned>, false, 150,
     [](const FleetRow& row, const BatteryLimits&) { return textKey(row.report->scanTime); },
     [](const FleetRow& row, const FleetCellWords& strings) {
         // The cell shows the time in this machine's time zone, but the column sorts by the text
         // as the report has it. A time that can't be parsed leaves the cell empty and still sorts
         // by its text.
         const QDateTime when =
             row.report->scanTime ? QDateTime::fromString(*row.report->scanTime, Qt::ISODate) : QDateTime();
         return when.isValid() ? strings.numbers.shortDateTime(when.toLocalTime()) : QString();
     }},
    {"", [](vantrel::VantrelLocale locale) { return flagStringsFor(locale).notes.toString(); }, false, 320,
     [](const FleetRow& row, const BatteryLimits& limits) {
         // A reason weighs less than any note of a battery, more than none.
         if (unreadable(row)) {
             // One note weighs at least 1, so 0.5 puts an unreadable report just under a battery
             // with a single note.
             return FleetSortKey(0.5);
         }
         // A report that was read but lists no battery has nothing to weigh and sorts last, like a
         // battery without notes.
         if (!row.battery) {
             return FleetSortKey();
         }
         // Most notes first when descending; the limits passed count before what only qualifies the figures.
         const std::vector<BatteryFlag> flags = batteryFlags(*row.battery, limits);
         if (flags.empty()) {
             return FleetSortKey();
         }
         // Each note counts 1 and each limit passed 100 more. Two notes with one limit among them
         // weigh 102, ahead of three ordinary notes at 3; a battery past both limits weighs at
         // least 202.
         double weight = double(flags.size());
         for (const BatteryFlag flag : flags) {
             if (flag == BatteryFlag::belowThreshold || flag == BatteryFlag::overMaxCycles) {
                 weight += 100;
             }
         }
         return FleetSortKey(weight);
     },
     [](const FleetRow& row, const FleetCellWords& strings) {
         // A note may quote a report's text, shown as the row's other texts from outside are.
         return row.battery ? withVisibleControls(flagNotes(strings.numbers, *row.battery, strings.limits)
                                                      .join(QStringLiteral(" · ")))
                            : whyEmpty(row, strings.locale);
     }},
}};

} // namespace ampora
