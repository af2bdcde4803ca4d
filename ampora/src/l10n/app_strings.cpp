/*
 * Maps a language to its two tables of texts. Both functions return references to constant tables,
 * so nothing is copied.
 */
#include "l10n/app_strings.h"

namespace ampora {

const AppStrings& appStringsFor(vantrel::VantrelLocale locale)
{
    // The tables are matched by position and share one type, so the compiler cannot notice two
    // swapped; a new language needs its table in the same place in both lists.
    return vantrel::tableForLocale(locale, appStringsEn, appStringsRu, appStringsId, appStringsCs,
                                   appStringsDe, appStringsEs, appStringsFr, appStringsIt, appStringsNl,
                                   appStringsPl, appStringsPt, appStringsSv, appStringsTr, appStringsZh,
                                   appStringsJa, appStringsKo);
}

const AppExtraStrings& appExtraStringsFor(vantrel::VantrelLocale locale)
{
    return vantrel::tableForLocale(locale, appExtraStringsEn, appExtraStringsRu, appExtraStringsId,
                                   appExtraStringsCs, appExtraStringsDe, appExtraStringsEs, appExtraStringsFr,
                                   appExtraStringsIt, appExtraStringsNl, appExtraStringsPl, appExtraStringsPt,
                                   appExtraStringsSv, appExtraStringsTr, appExtraStringsZh, appExtraStringsJa,
                                   appExtraStringsKo);
}

} // namespace ampora
