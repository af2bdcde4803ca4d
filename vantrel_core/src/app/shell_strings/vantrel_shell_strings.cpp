#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// A switch rather than a table: a language added to VantrelLocale without its record fails to compile.
const VantrelShellStrings& vantrelShellStringsFor(VantrelLocale locale)
{
    switch (locale) {
    case VantrelLocale::en:
        return vantrelShellStringsEn;
    case VantrelLocale::ru:
        return vantrelShellStringsRu;
    case VantrelLocale::id:
        return vantrelShellStringsId;
    case VantrelLocale::cs:
        return vantrelShellStringsCs;
    case VantrelLocale::de:
        return vantrelShellStringsDe;
    case VantrelLocale::es:
        return vantrelShellStringsEs;
    case VantrelLocale::fr:
        return vantrelShellStringsFr;
    case VantrelLocale::it:
        return vantrelShellStringsIt;
    case VantrelLocale::nl:
        return vantrelShellStringsNl;
    case VantrelLocale::pl:
        return vantrelShellStringsPl;
    case VantrelLocale::pt:
        return vantrelShellStringsPt;
    case VantrelLocale::sv:
        return vantrelShellStringsSv;
    case VantrelLocale::tr:
        return vantrelShellStringsTr;
    case VantrelLocale::zh:
        return vantrelShellStringsZh;
    case VantrelLocale::ja:
        return vantrelShellStringsJa;
    case VantrelLocale::ko:
        return vantrelShellStringsKo;
    }
    return vantrelShellStringsEn;
}

const VantrelToolkitStrings& vantrelToolkitStringsFor(VantrelLocale locale)
{
    switch (locale) {
    case VantrelLocale::en:
        return vantrelToolkitStringsEn;
    case VantrelLocale::ru:
        return vantrelToolkitStringsRu;
    case VantrelLocale::id:
        return vantrelToolkitStringsId;
    case VantrelLocale::cs:
        return vantrelToolkitStringsCs;
    case VantrelLocale::de:
        return vantrelToolkitStringsDe;
    case VantrelLocale::es:
        return vantrelToolkitStringsEs;
    case VantrelLocale::fr:
        return vantrelToolkitStringsFr;
    case VantrelLocale::it:
        return vantrelToolkitStringsIt;
    case VantrelLocale::nl:
        return vantrelToolkitStringsNl;
    case VantrelLocale::pl:
        return vantrelToolkitStringsPl;
    case VantrelLocale::pt:
        return vantrelToolkitStringsPt;
    case VantrelLocale::sv:
        return vantrelToolkitStringsSv;
    case VantrelLocale::tr:
        return vantrelToolkitStringsTr;
    case VantrelLocale::zh:
        return vantrelToolkitStringsZh;
    case VantrelLocale::ja:
        return vantrelToolkitStringsJa;
    case VantrelLocale::ko:
        return vantrelToolkitStringsKo;
    }
    return vantrelToolkitStringsEn;
}

} // namespace vantrel
