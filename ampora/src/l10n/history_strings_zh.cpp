#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Chinese, simplified.
const HistoryStrings historyStringsZh{
    .heading = u"容量历史",
    .reportHistory = u"报告中的历史",
    .severalBatteries = u"此报告的历史是本机所有电池的总和，无法区分各块电池。",
    .trend = u"趋势",
    .wearRate = u"损耗速度",
    .outlook = u"预测",
    .perMonth = u"每月 %1 %",
    .per100Cycles = u"每 100 次循环 %1 %",
    .monthYear = u"%2年%3月",
    .reachAround = u"约 %2 降至 %1 %",
    .withMargin = u"%1（%2）",
    .withCycle = u"%1，%2",
    .marginOneMonth = u"±1 个月",
    .marginMonths = u"±%1 个月",
    .nearCycle = u"约第 %1 次循环",
    .levelReached = u"已降至 %1 %",
    .levelBeyond = u"30 年内不会降至 %1 %",
    .tooFewSamples = u"暂无预测：读数少于 5 次。",
    .tooShortSpan = u"暂无预测：读数跨度不足一个月。",
    .notFalling = u"无预测：健康度没有下降。",
    .noHistory = u"暂无历史",
    .noHistoryInReport = u"此报告中没有历史",
    .howHistoryGrows = u"Ampora 每次读取本机时，会为每块电池每天保存一次读数。",
    .enableTimer = u"若要每天保存读数（即使不打开 Ampora），请启用每日定时器：",
};

// clang-format on

} // namespace ampora
