/*
 * Picks the summary table's words for a locale. The tables share one type and are passed by
 * position, so a swapped pair would compile and show the wrong language.
 */
#include "l10n/summary_strings.h"

namespace ampora {

const SummaryStrings& summaryStringsFor(vantrel::VantrelLocale locale)
{
    return vantrel::tableForLocale(locale, summaryStringsEn, summaryStringsRu, summaryStringsId,
                                   summaryStringsCs, summaryStringsDe, summaryStringsEs, summaryStringsFr,
                                   summaryStringsIt, summaryStringsNl, summaryStringsPl, summaryStringsPt,
                                   summaryStringsSv, summaryStringsTr, summaryStringsZh, summaryStringsJa,
                                   summaryStringsKo);
}

} // namespace ampora
