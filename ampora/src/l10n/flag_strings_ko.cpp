#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Korean.
const FlagStrings flagStringsKo{
    .clampedOverDesign = u"완전 충전 용량이 설계 용량보다 큼: 상태는 100 %로 표시",
    .cyclesUnknown = u"충전 주기가 보고되지 않음",
    .designMissing = u"설계 용량이 보고되지 않음",
    .relativeCapacity = u"펌웨어가 mWh가 아닌 상대 단위로 보고함",
    .capacityInMah = u"용량 단위가 mAh임: 환산할 설계 전압 없음",
    .chargeLimitActive = u"충전이 %1 %에서 멈춤",
    .belowThreshold = u"상태가 %1 % 미만",
    .overMaxCycles = u"충전 주기 %1회 초과",
    .notes = u"참고",
};

// clang-format on

} // namespace ampora
