#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Japanese.
const HistoryStrings historyStringsJa{
    .heading = u"容量の履歴",
    .reportHistory = u"レポートの履歴",
    .severalBatteries = u"このレポートの履歴はこの PC のすべてのバッテリーの合計で、個別には区別されません。",
    .trend = u"推移",
    .wearRate = u"劣化の速さ",
    .outlook = u"見通し",
    .perMonth = u"月あたり %1 %",
    .per100Cycles = u"100 サイクルあたり %1 %",
    .monthYear = u"%2年%3月",
    .reachAround = u"%2ごろに %1 %",
    .withMargin = u"%1（%2）",
    .withCycle = u"%1、%2",
    .marginOneMonth = u"±1 か月",
    .marginMonths = u"±%1 か月",
    .nearCycle = u"充電 %1 回目ごろ",
    .levelReached = u"%1 % にすでに到達",
    .levelBeyond = u"30 年以内に %1 % には達しない見込み",
    .tooFewSamples = u"まだ予測できません：記録が 5 件未満です。",
    .tooShortSpan = u"まだ予測できません：記録の期間が 1 か月未満です。",
    .notFalling = u"予測なし：状態は低下していません。",
    .noHistory = u"まだ履歴がありません",
    .noHistoryInReport = u"このレポートには履歴がありません",
    .howHistoryGrows = u"Ampora はこの PC を読み取るたびに、バッテリーごとに 1 日 1 件の記録を残します。",
    .enableTimer = u"Ampora を開かない日も毎日記録するには、毎日のタイマーを有効にしてください：",
};

// clang-format on

} // namespace ampora
