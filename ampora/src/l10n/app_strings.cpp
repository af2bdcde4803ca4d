#include "l10n/app_strings.h"

namespace ampora {

// A switch rather than a table: a language added to VantrelLocale without its table fails to compile.
const AppStrings& appStringsFor(vantrel::VantrelLocale locale)
{
    using vantrel::VantrelLocale;
    switch (locale) {
    case VantrelLocale::en:
        return appStringsEn;
    case VantrelLocale::ru:
        return appStringsRu;
    case VantrelLocale::id:
        return appStringsId;
    case VantrelLocale::cs:
        return appStringsCs;
    case VantrelLocale::de:
        return appStringsDe;
    case VantrelLocale::es:
        return appStringsEs;
    case VantrelLocale::fr:
        return appStringsFr;
    case VantrelLocale::it:
        return appStringsIt;
    case VantrelLocale::nl:
        return appStringsNl;
    case VantrelLocale::pl:
        return appStringsPl;
    case VantrelLocale::pt:
        return appStringsPt;
    case VantrelLocale::sv:
        return appStringsSv;
    case VantrelLocale::tr:
        return appStringsTr;
    case VantrelLocale::zh:
        return appStringsZh;
    case VantrelLocale::ja:
        return appStringsJa;
    case VantrelLocale::ko:
        return appStringsKo;
    }
    return appStringsEn;
}

const AppExtraStrings& appExtraStringsFor(vantrel::VantrelLocale locale)
{
    using vantrel::VantrelLocale;
    switch (locale) {
    case VantrelLocale::en:
        return appExtraStringsEn;
    case VantrelLocale::ru:
        return appExtraStringsRu;
    case VantrelLocale::id:
        return appExtraStringsId;
    case VantrelLocale::cs:
        return appExtraStringsCs;
    case VantrelLocale::de:
        return appExtraStringsDe;
    case VantrelLocale::es:
        return appExtraStringsEs;
    case VantrelLocale::fr:
        return appExtraStringsFr;
    case VantrelLocale::it:
        return appExtraStringsIt;
    case VantrelLocale::nl:
        return appExtraStringsNl;
    case VantrelLocale::pl:
        return appExtraStringsPl;
    case VantrelLocale::pt:
        return appExtraStringsPt;
    case VantrelLocale::sv:
        return appExtraStringsSv;
    case VantrelLocale::tr:
        return appExtraStringsTr;
    case VantrelLocale::zh:
        return appExtraStringsZh;
    case VantrelLocale::ja:
        return appExtraStringsJa;
    case VantrelLocale::ko:
        return appExtraStringsKo;
    }
    return appExtraStringsEn;
}

} // namespace ampora
