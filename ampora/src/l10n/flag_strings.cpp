/*
 * Turns the flags of a battery into a list of ready sentences, in whatever order batteryFlags
 * returns them. For each flag the loop picks a text from the table of the formatter's locale and,
 * where the text takes figures, hands them to fillPlaceholders already formatted. Words and
 * numbers come from the same NumberFormat, so they cannot end up in different languages. Nothing
 * is kept between calls: the result depends on the battery, the limits and the locale.
 */
#include "l10n/flag_strings.h"

#include "l10n/fill_placeholders.h"
#include "l10n/number_format.h"

namespace ampora {

QStringList flagNotes(const NumberFormat& numbers, const BatteryInfo& battery, const BatteryLimits& limits)
{
    const FlagStrings& strings = flagStringsFor(numbers.locale());
    QStringList notes;
    for (const BatteryFlag flag : batteryFlags(battery, limits)) {
        // There is no default branch, so a new BatteryFlag needs its own case here; without one it
        // passes through the loop and leaves no note.
        switch (flag) {
        case BatteryFlag::clampedOverDesign:
            notes << fillPlaceholders(strings.clampedOverDesign.view(), {numbers.percent(100)});
            break;
        // Texts without a figure skip fillPlaceholders and are taken from the table as they stand.
        case BatteryFlag::cyclesUnknown:
            notes << strings.cyclesUnknown.toString();
            break;
        case BatteryFlag::designMissing:
            // A 0 is a figure the report gives: saying it was not reported would contradict the line above.
            notes << (battery.designCapacity == 0 ? strings.designZero : strings.designMissing).toString();
            break;
        case BatteryFlag::designImplausible:
            // The fallback 0 only keeps the expression defined when the capacity is empty; the
            // figure is shown in the battery's own unit, so the note agrees with how the capacity
            // was read.
            notes << fillPlaceholders(
                strings.designImplausible.view(),
                {numbers.capacity(battery.designCapacity.value_or(0), battery.capacityUnit)});
            break;
        case BatteryFlag::fullChargeImplausible:
            notes << fillPlaceholders(
                strings.fullChargeImplausible.view(),
                {numbers.capacity(battery.fullChargeCapacity.value_or(0), battery.capacityUnit)});
            break;
        case BatteryFlag::fullChargeZero:
            notes << strings.fullChargeZero.toString();
            break;
        case BatteryFlag::cyclesImplausible:
            // As the cycles' column writes the count.
            notes << fillPlaceholders(strings.cyclesImplausible.view(),
                                      {numbers.figures().cycles(battery.cycleCount)});
            break;
        // The position in the list decides the placeholder: the parsed figure must come first and
        // the text it was read from second, or the note would present one as the other. With no
        // source text recorded, the second value is an empty string.
        case BatteryFlag::designDigitsOnly:
            notes << fillPlaceholders(
                strings.designDigitsOnly.view(),
                {numbers.capacity(battery.designCapacity.value_or(0), battery.capacityUnit),
                 battery.readFrom[Figure::designCapacity].value_or(QString())});
            break;
        case BatteryFlag::fullChargeDigitsOnly:
            notes << fillPlaceholders(
                strings.fullChargeDigitsOnly.view(),
                {numbers.capacity(battery.fullChargeCapacity.value_or(0), battery.capacityUnit),
                 battery.readFrom[Figure::fullChargeCapacity].value_or(QString())});
            break;
        case BatteryFlag::cyclesDigitsOnly:
            notes << fillPlaceholders(strings.cyclesDigitsOnly.view(),
                                      {numbers.figures().cycles(battery.cycleCount),
                                       battery.readFrom[Figure::cycleCount].value_or(QString())});
            break;
        case BatteryFlag::relativeCapacity:
            notes << strings.relativeCapacity.toString();
            break;
        case BatteryFlag::capacityInMah:
            notes << strings.capacityInMah.toString();
            break;
        // Without an end threshold the note would name 100, which is the same as charging to full.
        case BatteryFlag::chargeLimitActive:
            notes << fillPlaceholders(strings.chargeLimitActive.view(),
                                      {numbers.percent(battery.chargeEndThreshold.value_or(100))});
            break;
        case BatteryFlag::belowThreshold:
            // The limit as given, without a trailing ".0".
            notes << fillPlaceholders(strings.belowThreshold.view(),
                                      {numbers.shortestPercent(limits.warnBelowPercent.value_or(0))});
            break;
        // The same limit both chooses the plural form and fills the placeholder, so the wording
        // fits the number shown: a limit of 1 may need another form than 500.
        case BatteryFlag::overMaxCycles:
            notes << fillPlaceholders(strings.overMaxCycles.form(limits.maxCycles.value_or(0)),
                                      {numbers.integer(limits.maxCycles.value_or(0))});
            break;
        }
    }
    return notes;
}

} // namespace ampora
