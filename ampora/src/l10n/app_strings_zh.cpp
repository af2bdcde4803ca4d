/*
 * Supplies the Chinese texts, in simplified characters, as two constant tables. Sentences use the
 * full-width ， and 。, and "Windows" has a space on either side. healthExplain is a complete
 * description of the ratio, not the tail of a sentence.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Chinese.
const AppStrings appStringsZh{
    .batteryId = u"电池",
    .chemistry = u"化学成分",
    .cycleCount = u"充电循环次数",
    .designCapacity = u"设计容量",
    .failedTitle = u"无法读取电池报告",
    .fullChargeCapacity = u"完全充电容量",
    .gradeExcellent = u"优秀",
    .gradeGood = u"良好",
    .gradeReplace = u"建议更换",
    .gradeUnknown = u"未知",
    .gradeWorn = u"老化",
    .healthExplain = u"充满电后电池实际容量占原始设计容量的比例。",
    .loading = u"正在读取电池报告…",
    .noBatterySubtitle = u"台式电脑没有电池。在笔记本电脑上，此页面会显示设计容量、损耗程度和充电循环次数。",
    .noBatteryTitle = u"此电脑上未找到电池",
    .openReport = u"打开完整报告",
    .openReportHint = u"详细的 Windows 电池报告将在浏览器中打开",
    .refresh = u"刷新",
    .retry = u"重试",
    .wearLabel = u"损耗",
};

// The hint drops "Windows" together with the spaces around it, leaving unbroken Chinese text.
const AppExtraStrings appExtraStringsZh{
    .openReportHintLinux = u"详细的电池报告将在浏览器中打开",
    .source = u"来源",
    .product = u"设备",
    .manufacturer = u"制造商",
    .health = u"健康度",
    .grade = u"等级",
    .thisMachine = u"此电脑",
    .noBatteryInReport = u"此报告中没有电池",
};

// clang-format on

} // namespace ampora
