/*
 * Choose the records of one language through tableForLocale, one function for the shell's own
 * texts and one for the toolkit's. Both return references, and VantrelShellStringsModel keeps
 * their addresses.
 */
#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

const VantrelShellStrings& vantrelShellStringsFor(VantrelLocale locale)
{
    // Records are matched to languages by position: all sixteen share one type, so two swapped
    // arguments would still compile and show the wrong language.
    return tableForLocale(
        locale, vantrelShellStringsEn, vantrelShellStringsRu, vantrelShellStringsId, vantrelShellStringsCs,
        vantrelShellStringsDe, vantrelShellStringsEs, vantrelShellStringsFr, vantrelShellStringsIt,
        vantrelShellStringsNl, vantrelShellStringsPl, vantrelShellStringsPt, vantrelShellStringsSv,
        vantrelShellStringsTr, vantrelShellStringsZh, vantrelShellStringsJa, vantrelShellStringsKo);
}

const VantrelToolkitStrings& vantrelToolkitStringsFor(VantrelLocale locale)
{
    // Same order as above, English, Russian, Indonesian, Czech and on to Korean.
    return tableForLocale(locale, vantrelToolkitStringsEn, vantrelToolkitStringsRu, vantrelToolkitStringsId,
                          vantrelToolkitStringsCs, vantrelToolkitStringsDe, vantrelToolkitStringsEs,
                          vantrelToolkitStringsFr, vantrelToolkitStringsIt, vantrelToolkitStringsNl,
                          vantrelToolkitStringsPl, vantrelToolkitStringsPt, vantrelToolkitStringsSv,
                          vantrelToolkitStringsTr, vantrelToolkitStringsZh, vantrelToolkitStringsJa,
                          vantrelToolkitStringsKo);
}

} // namespace vantrel
