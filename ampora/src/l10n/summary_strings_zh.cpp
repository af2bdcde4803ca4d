#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Chinese.
const SummaryStrings summaryStringsZh{
    .group = u"型号",
    .batteries = u"电池数",
    .medianHealth = u"健康度中位数",
    .lowestHealth = u"最低健康度",
    .belowThreshold = u"低于阈值",
    .overMaxCycles = u"超出循环上限",
    .worstMachine = u"最差设备",
    .unknownGroup = u"未知",
    .reportsRead = u"已读取报告：%1，无法读取：%2",
};

// clang-format on

} // namespace ampora
