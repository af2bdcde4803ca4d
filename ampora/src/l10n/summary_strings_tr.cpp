#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Turkish.
const SummaryStrings summaryStringsTr{
    .group = u"Model",
    .batteries = u"Piller",
    .medianHealth = u"Medyan sağlık",
    .lowestHealth = u"En düşük sağlık",
    .belowThreshold = u"Eşiğin altında",
    .overMaxCycles = u"Döngü sınırını aşan",
    .worstMachine = u"En kötü cihaz",
    .unknownGroup = u"Bilinmiyor",
    .reportsRead = u"Okunan rapor: %1, okunamayan: %2",
};

// clang-format on

} // namespace ampora
