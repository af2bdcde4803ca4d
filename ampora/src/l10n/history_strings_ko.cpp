#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Korean.
const HistoryStrings historyStringsKo{
    .heading = u"용량 기록",
    .reportHistory = u"보고서의 기록",
    .severalBatteries = u"이 보고서의 기록은 이 PC의 모든 배터리를 합친 것이며 배터리별로 구분하지 않습니다.",
    .trend = u"추세",
    .wearRate = u"마모 속도",
    .outlook = u"전망",
    .perMonth = u"월 %1 %",
    .per100Cycles = u"100 주기당 %1 %",
    .monthYear = u"%2년 %3월",
    .reachAround = u"%2경 %1 %",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1개월",
    .marginMonths = u"±%1개월",
    .nearCycle = u"약 %1번째 주기",
    .levelReached = u"이미 %1 % 도달",
    .levelBeyond = u"30년 안에 %1 %에 도달하지 않음",
    .tooFewSamples = u"아직 전망이 없습니다: 측정이 5회 미만입니다.",
    .tooShortSpan = u"아직 전망이 없습니다: 측정 기간이 한 달 미만입니다.",
    .notFalling = u"전망 없음: 상태가 떨어지지 않고 있습니다.",
    .noHistory = u"아직 기록이 없습니다",
    .noHistoryInReport = u"이 보고서에는 기록이 없습니다",
    .howHistoryGrows = u"Ampora는 이 PC를 읽을 때마다 배터리마다 하루에 한 번 측정값을 저장합니다.",
    .enableTimer = u"Ampora를 열지 않는 날에도 매일 저장하려면 매일 실행되는 타이머를 켜세요:",
};

// clang-format on

} // namespace ampora
