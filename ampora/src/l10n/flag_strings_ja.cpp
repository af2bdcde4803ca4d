#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Japanese.
const FlagStrings flagStringsJa{
    .clampedOverDesign = u"満充電容量が設計容量を上回っています（状態は 100 % と表示）",
    .cyclesUnknown = u"充電回数が報告されていません",
    .designMissing = u"設計容量が報告されていません",
    .relativeCapacity = u"ファームウェアは mWh ではなく相対単位で報告しています",
    .capacityInMah = u"容量は mAh 単位です（換算に必要な設計電圧がありません）",
    .chargeLimitActive = u"充電は %1 % で停止します",
    .belowThreshold = u"状態が %1 % 未満です",
    .overMaxCycles = u"充電回数が %1 回を超えています",
    .notes = u"注意",
};

// clang-format on

} // namespace ampora
