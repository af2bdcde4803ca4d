/*
 * Collects what the detailed page needs to speak one language, copying the card words out of the
 * app's strings and passing on the page's and the history's own sets by pointer.
 */
#include "page/battery_page_texts.h"

#include "l10n/app_strings.h"
#include "l10n/battery_page_strings.h"

namespace ampora {

// The two pointers refer to the sets their lookups return, so those must stay alive while the
// result is in use; buildBatteryReportPage and appendHistory dereference them.
BatteryPageTexts batteryPageTextsFor(vantrel::VantrelLocale locale)
{
    const AppStrings& s = appStringsFor(locale);
    return BatteryPageTexts{
        .language = vantrel::localeCode(locale),
        .batteryId = s.batteryId.toString(),
        .wearLabel = s.wearLabel.toString(),
        .healthExplain = s.healthExplain.toString(),
        .designCapacity = s.designCapacity.toString(),
        .fullChargeCapacity = s.fullChargeCapacity.toString(),
        .cycleCount = s.cycleCount.toString(),
        .chemistry = s.chemistry.toString(),
        .gradeExcellent = s.gradeExcellent.toString(),
        .gradeGood = s.gradeGood.toString(),
        .gradeWorn = s.gradeWorn.toString(),
        .gradeReplace = s.gradeReplace.toString(),
        .gradeUnknown = s.gradeUnknown.toString(),
        .noBatteryTitle = s.noBatteryTitle.toString(),
        .noBatterySubtitle = s.noBatterySubtitle.toString(),
        .page = &batteryPageStringsFor(locale),
        .history = &historyStringsFor(locale),
        .locale = locale,
    };
}

} // namespace ampora
