#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Turkish.
const FlagStrings flagStringsTr{
    .clampedOverDesign = u"Tam şarj kapasitesi tasarım kapasitesinin üstünde: sağlık 100 % olarak gösteriliyor",
    .cyclesUnknown = u"Şarj döngüsü sayısı bildirilmiyor",
    .designMissing = u"Tasarım kapasitesi bildirilmiyor",
    .relativeCapacity = u"Üretici yazılımı mWh değil, göreli birimler bildiriyor",
    .capacityInMah = u"Kapasiteler mAh cinsinden: dönüştürmek için tasarım gerilimi yok",
    .chargeLimitActive = u"Şarj %1 % seviyesinde duruyor",
    .belowThreshold = u"Sağlık %1 % altında",
    .overMaxCycles = u"%1 döngüden fazla",
    .notes = u"Notlar",
};

// clang-format on

} // namespace ampora
