/*
 * Maps a locale to its table of capacity history words.
 */
#include "l10n/history_strings.h"

namespace ampora {

const HistoryStrings& historyStringsFor(vantrel::VantrelLocale locale)
{
    // The tables share one type, so a swapped pair still compiles and shows the wrong language;
    // keep the order English, Russian, Indonesian and so on.
    return vantrel::tableForLocale(locale, historyStringsEn, historyStringsRu, historyStringsId,
                                   historyStringsCs, historyStringsDe, historyStringsEs, historyStringsFr,
                                   historyStringsIt, historyStringsNl, historyStringsPl, historyStringsPt,
                                   historyStringsSv, historyStringsTr, historyStringsZh, historyStringsJa,
                                   historyStringsKo);
}

} // namespace ampora
