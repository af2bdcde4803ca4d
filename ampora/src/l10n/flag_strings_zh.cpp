#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Chinese (Simplified).
const FlagStrings flagStringsZh{
    .clampedOverDesign = u"完全充电容量高于设计容量：健康度按 100 % 显示",
    .cyclesUnknown = u"未报告充电循环次数",
    .designMissing = u"未报告设计容量",
    .relativeCapacity = u"固件报告的是相对单位，而非 mWh",
    .capacityInMah = u"容量单位为 mAh：缺少设计电压，无法换算",
    .chargeLimitActive = u"充电在 %1 % 时停止",
    .belowThreshold = u"健康度低于 %1 %",
    .overMaxCycles = u"充电循环超过 %1 次",
    .notes = u"注意事项",
};

// clang-format on

} // namespace ampora
