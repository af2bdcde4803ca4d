#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Japanese.
const SummaryStrings summaryStringsJa{
    .group = u"モデル",
    .batteries = u"バッテリー数",
    .medianHealth = u"状態の中央値",
    .lowestHealth = u"状態の最低値",
    .belowThreshold = u"しきい値未満",
    .overMaxCycles = u"サイクル上限超過",
    .worstMachine = u"最も劣化したデバイス",
    .unknownGroup = u"不明",
    .reportsRead = u"読み込んだレポート: %1、読み込めなかったレポート: %2",
};

// clang-format on

} // namespace ampora
