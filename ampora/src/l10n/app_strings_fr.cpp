/*
 * Supplies the French texts as two constant tables. The grades are feminine to agree with
 * "batterie", as in "Bonne" and "Usée", and the reader is addressed formally with "votre".
 * Apostrophes are the curly ’ and not the straight one, so a search for "d’origine" typed with a
 * straight apostrophe finds nothing.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// French.
const AppStrings appStringsFr{
    .batteryId = u"Batterie",
    .chemistry = u"Chimie",
    .cycleCount = u"Cycles de charge",
    .designCapacity = u"Capacité de conception",
    .failedTitle = u"Impossible de lire le rapport de batterie",
    .fullChargeCapacity = u"Capacité en pleine charge",
    .gradeExcellent = u"Excellente",
    .gradeGood = u"Bonne",
    .gradeReplace = u"À remplacer",
    .gradeUnknown = u"Inconnue",
    .gradeWorn = u"Usée",
    .healthExplain = u"la batterie fournit encore cette part de sa capacité de conception d’origine lorsqu’elle est pleinement chargée.",
    .loading = u"Lecture du rapport de batterie…",
    .noBatterySubtitle = u"Les PC de bureau n’ont pas de batterie. Sur un portable, cet écran affiche la capacité de conception, l’usure et le nombre de cycles.",
    .noBatteryTitle = u"Aucune batterie détectée sur ce PC",
    .openReport = u"Ouvrir le rapport complet",
    .openReportHint = u"Le rapport détaillé de Windows sur la batterie s’ouvre dans votre navigateur",
    .refresh = u"Actualiser",
    .retry = u"Réessayer",
    .wearLabel = u"Usure",
};

// openReportHintLinux drops "de Windows" and keeps the rest of openReportHint. AppStringsModel
// shows it when the report is the program's own, so it must not name Windows.
const AppExtraStrings appExtraStringsFr{
    .openReportHintLinux = u"Le rapport détaillé sur la batterie s’ouvre dans votre navigateur",
    .source = u"Source",
    .product = u"Appareil",
    .manufacturer = u"Fabricant",
    .health = u"Santé",
    .grade = u"Évaluation",
    .thisMachine = u"ce PC",
    .noBatteryInReport = u"Aucune batterie dans ce rapport",
};

// clang-format on

} // namespace ampora
