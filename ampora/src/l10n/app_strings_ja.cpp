/*
 * Supplies the Japanese texts as two constant tables. Latin words such as "PC" and "Windows" are
 * set off from Japanese text by a space, and sentences use the full-width 、 and 。, so a new text
 * should do the same.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Japanese.
const AppStrings appStringsJa{
    .batteryId = u"バッテリー",
    .chemistry = u"化学組成",
    .cycleCount = u"充電回数",
    .designCapacity = u"設計容量",
    .failedTitle = u"バッテリーレポートを読み込めませんでした",
    .fullChargeCapacity = u"満充電容量",
    .gradeExcellent = u"非常に良好",
    .gradeGood = u"良好",
    .gradeReplace = u"交換時期",
    .gradeUnknown = u"不明",
    .gradeWorn = u"劣化が進行",
    .healthExplain = u"満充電時にバッテリーがまだ出せる、元の設計容量の割合です。",
    .loading = u"バッテリーレポートを読み込んでいます…",
    .noBatterySubtitle = u"デスクトップ PC にはバッテリーがありません。ノート PC では、この画面に設計容量、劣化状態、充電回数が表示されます。",
    .noBatteryTitle = u"この PC にバッテリーが見つかりません",
    .openReport = u"完全なレポートを開く",
    .openReportHint = u"Windows の詳細なバッテリーレポートがブラウザーで開きます",
    .refresh = u"更新",
    .retry = u"再試行",
    .wearLabel = u"劣化",
};

// The hint loses "Windows の" as a unit, since the particle の cannot stay without the noun it
// follows.
const AppExtraStrings appExtraStringsJa{
    .openReportHintLinux = u"詳細なバッテリーレポートがブラウザーで開きます",
    .source = u"ソース",
    .product = u"デバイス",
    .manufacturer = u"製造元",
    .health = u"状態",
    .grade = u"評価",
    .thisMachine = u"この PC",
    .noBatteryInReport = u"このレポートにはバッテリーがありません",
};

// clang-format on

} // namespace ampora
