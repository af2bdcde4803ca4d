/*
 * Looks up the battery page's words for a locale and returns the table by reference.
 */
#include "l10n/battery_page_strings.h"

namespace ampora {

const BatteryPageStrings& batteryPageStringsFor(vantrel::VantrelLocale locale)
{
    // Order matters: the tables share one type, so two swapped would still compile.
    return vantrel::tableForLocale(
        locale, batteryPageStringsEn, batteryPageStringsRu, batteryPageStringsId, batteryPageStringsCs,
        batteryPageStringsDe, batteryPageStringsEs, batteryPageStringsFr, batteryPageStringsIt,
        batteryPageStringsNl, batteryPageStringsPl, batteryPageStringsPt, batteryPageStringsSv,
        batteryPageStringsTr, batteryPageStringsZh, batteryPageStringsJa, batteryPageStringsKo);
}

} // namespace ampora
