/*
 * Supplies the Italian texts as two constant tables. "Buona", "Sconosciuta" and "Usurata" are
 * feminine to agree with "batteria", while "Da sostituire" is a phrase that does not inflect.
 * healthExplain starts in lower case because "questa percentuale" points back to a figure the
 * reader has already been given.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Italian.
const AppStrings appStringsIt{
    .batteryId = u"Batteria",
    .chemistry = u"Chimica",
    .cycleCount = u"Cicli di ricarica",
    .designCapacity = u"Capacità di progetto",
    .failedTitle = u"Impossibile leggere il report della batteria",
    .fullChargeCapacity = u"Capacità a piena carica",
    .gradeExcellent = u"Eccellente",
    .gradeGood = u"Buona",
    .gradeReplace = u"Da sostituire",
    .gradeUnknown = u"Sconosciuta",
    .gradeWorn = u"Usurata",
    .healthExplain = u"la batteria raggiunge ancora questa percentuale della sua capacità di progetto originale a piena carica.",
    .loading = u"Lettura del report della batteria…",
    .noBatterySubtitle = u"I PC desktop non hanno una batteria. Su un portatile, questa schermata mostra capacità di progetto, usura e cicli di ricarica.",
    .noBatteryTitle = u"Nessuna batteria trovata su questo PC",
    .openReport = u"Apri il report completo",
    .openReportHint = u"Il report dettagliato sulla batteria di Windows si apre nel browser",
    .refresh = u"Aggiorna",
    .retry = u"Riprova",
    .wearLabel = u"Usura",
};

// "report" is masculine, hence "questo report", while "Nessuna" agrees with "batteria"; changing
// either noun means changing the word before it. The hint is openReportHint without "di Windows".
const AppExtraStrings appExtraStringsIt{
    .openReportHintLinux = u"Il report dettagliato sulla batteria si apre nel browser",
    .source = u"Origine",
    .product = u"Dispositivo",
    .manufacturer = u"Produttore",
    .health = u"Salute",
    .grade = u"Valutazione",
    .thisMachine = u"questo PC",
    .noBatteryInReport = u"Nessuna batteria in questo report",
};

// clang-format on

} // namespace ampora
