/*
 * Finds the command's help and messages for a locale among the language tables.
 */
#include "l10n/cli_strings.h"

namespace ampora {

const CliStrings& cliStringsFor(vantrel::VantrelLocale locale)
{
    // Same order as in batteryPageStringsFor, since both use the same lookup.
    return vantrel::tableForLocale(locale, cliStringsEn, cliStringsRu, cliStringsId, cliStringsCs,
                                   cliStringsDe, cliStringsEs, cliStringsFr, cliStringsIt, cliStringsNl,
                                   cliStringsPl, cliStringsPt, cliStringsSv, cliStringsTr, cliStringsZh,
                                   cliStringsJa, cliStringsKo);
}

} // namespace ampora
