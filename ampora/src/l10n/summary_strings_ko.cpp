#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Korean.
const SummaryStrings summaryStringsKo{
    .group = u"모델",
    .batteries = u"배터리 수",
    .medianHealth = u"상태 중앙값",
    .lowestHealth = u"상태 최저값",
    .belowThreshold = u"임계값 미만",
    .overMaxCycles = u"사이클 한도 초과",
    .worstMachine = u"가장 나쁜 장치",
    .unknownGroup = u"알 수 없음",
    .reportsRead = u"읽은 보고서: %1, 읽지 못한 보고서: %2",
};

// clang-format on

} // namespace ampora
