/*
 * Supplies the German texts as two constant tables. The battery is "Akku" where it stands alone
 * and "Batterie" inside the compound "Batteriebericht", and both tables keep to that split.
 * healthExplain starts in lower case because "so viel" continues a sentence that has already named
 * the share.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// German.
const AppStrings appStringsDe{
    .batteryId = u"Akku",
    .chemistry = u"Chemie",
    .cycleCount = u"Ladezyklen",
    .designCapacity = u"Designkapazität",
    .failedTitle = u"Batteriebericht konnte nicht gelesen werden",
    .fullChargeCapacity = u"Kapazität bei voller Ladung",
    .gradeExcellent = u"Ausgezeichnet",
    .gradeGood = u"Gut",
    .gradeReplace = u"Austausch fällig",
    .gradeUnknown = u"Unbekannt",
    .gradeWorn = u"Verschlissen",
    .healthExplain = u"so viel der ursprünglichen Designkapazität erreicht der Akku bei voller Ladung noch.",
    .loading = u"Batteriebericht wird gelesen…",
    .noBatterySubtitle = u"Desktop-PCs haben keinen Akku. Auf einem Laptop zeigt dieser Bildschirm Designkapazität, Verschleiß und Ladezyklen.",
    .noBatteryTitle = u"Kein Akku auf diesem PC gefunden",
    .openReport = u"Vollständigen Bericht öffnen",
    .openReportHint = u"Der detaillierte Windows-Batteriebericht öffnet sich im Browser",
    .refresh = u"Aktualisieren",
    .retry = u"Erneut versuchen",
    .wearLabel = u"Verschleiß",
};

// thisMachine is in the nominative, "dieser PC". It cannot follow a preposition such as "auf",
// which takes "diesem PC" as in noBatteryTitle.
const AppExtraStrings appExtraStringsDe{
    .openReportHintLinux = u"Der detaillierte Batteriebericht öffnet sich im Browser",
    .source = u"Quelle",
    .product = u"Gerät",
    .manufacturer = u"Hersteller",
    .health = u"Zustand",
    .grade = u"Bewertung",
    .thisMachine = u"dieser PC",
    .noBatteryInReport = u"Kein Akku in diesem Bericht",
};

// clang-format on

} // namespace ampora
