#include "l10n/flag_strings.h"

#include "l10n/history_phrases.h"

namespace ampora {

const FlagStrings& flagStringsFor(vantrel::VantrelLocale locale)
{
    return vantrel::tableForLocale(locale, flagStringsEn, flagStringsRu, flagStringsId, flagStringsCs,
                                   flagStringsDe, flagStringsEs, flagStringsFr, flagStringsIt, flagStringsNl,
                                   flagStringsPl, flagStringsPt, flagStringsSv, flagStringsTr, flagStringsZh,
                                   flagStringsJa, flagStringsKo);
}

QStringList flagNotes(const FlagStrings& words, const BatteryInfo& battery, const BatteryLimits& limits)
{
    QStringList notes;
    for (const BatteryFlag flag : batteryFlags(battery, limits)) {
        switch (flag) {
        case BatteryFlag::clampedOverDesign:
            notes << words.clampedOverDesign.toString();
            break;
        case BatteryFlag::cyclesUnknown:
            notes << words.cyclesUnknown.toString();
            break;
        case BatteryFlag::designMissing:
            notes << words.designMissing.toString();
            break;
        case BatteryFlag::relativeCapacity:
            notes << words.relativeCapacity.toString();
            break;
        case BatteryFlag::capacityInMah:
            notes << words.capacityInMah.toString();
            break;
        case BatteryFlag::chargeLimitActive:
            notes << fillPlaceholders(words.chargeLimitActive.view(),
                                      {QString::number(battery.chargeEndThreshold.value_or(100))});
            break;
        case BatteryFlag::belowThreshold:
            // The limit as given, without a trailing ".0".
            notes << fillPlaceholders(words.belowThreshold.view(),
                                      {QString::number(limits.warnBelowPercent.value_or(0), 'g', 6)});
            break;
        case BatteryFlag::overMaxCycles:
            notes << fillPlaceholders(words.overMaxCycles.view(),
                                      {QString::number(limits.maxCycles.value_or(0))});
            break;
        }
    }
    return notes;
}

} // namespace ampora
