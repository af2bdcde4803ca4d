/*
 * Supplies the Korean texts as two constant tables. Particles are written directly onto the Latin
 * word before them, as in "PC에는" and "PC에서", so replacing such a word can also call for another
 * form of the particle.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Korean.
const AppStrings appStringsKo{
    .batteryId = u"배터리",
    .chemistry = u"화학 성분",
    .cycleCount = u"충전 주기",
    .designCapacity = u"설계 용량",
    .failedTitle = u"배터리 보고서를 읽을 수 없습니다",
    .fullChargeCapacity = u"완전 충전 용량",
    .gradeExcellent = u"우수",
    .gradeGood = u"양호",
    .gradeReplace = u"교체 필요",
    .gradeUnknown = u"알 수 없음",
    .gradeWorn = u"마모됨",
    .healthExplain = u"완전 충전 시 배터리가 아직 내는, 원래 설계 용량 대비 비율입니다.",
    .loading = u"배터리 보고서를 읽는 중…",
    .noBatterySubtitle = u"데스크톱 PC에는 배터리가 없습니다. 노트북에서는 이 화면에 설계 용량, 마모도, 충전 주기 수가 표시됩니다.",
    .noBatteryTitle = u"이 PC에서 배터리를 찾을 수 없습니다",
    .openReport = u"전체 보고서 열기",
    .openReportHint = u"Windows의 상세 배터리 보고서가 브라우저에서 열립니다",
    .refresh = u"새로 고침",
    .retry = u"다시 시도",
    .wearLabel = u"마모",
};

// thisMachine is a bare noun phrase with no particle. The hint drops "Windows의" whole, because the
// particle belongs to the name.
const AppExtraStrings appExtraStringsKo{
    .openReportHintLinux = u"상세 배터리 보고서가 브라우저에서 열립니다",
    .source = u"출처",
    .product = u"장치",
    .manufacturer = u"제조업체",
    .health = u"상태",
    .grade = u"등급",
    .thisMachine = u"이 PC",
    .noBatteryInReport = u"이 보고서에는 배터리가 없습니다",
};

// clang-format on

} // namespace ampora
