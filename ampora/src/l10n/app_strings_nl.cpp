/*
 * Supplies the Dutch texts as two constant tables. "pc" is written in lower case, also in
 * "Desktop-pc’s", whose plural takes the curly ’ that a search has to match. The reader is
 * addressed informally with "je", and healthExplain starts in lower case because "dit aandeel"
 * refers to a share already named.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Dutch.
const AppStrings appStringsNl{
    .batteryId = u"Batterij",
    .chemistry = u"Chemie",
    .cycleCount = u"Laadcycli",
    .designCapacity = u"Ontwerpcapaciteit",
    .failedTitle = u"Kan het batterijrapport niet lezen",
    .fullChargeCapacity = u"Capaciteit bij volledige lading",
    .gradeExcellent = u"Uitstekend",
    .gradeGood = u"Goed",
    .gradeReplace = u"Aan vervanging toe",
    .gradeUnknown = u"Onbekend",
    .gradeWorn = u"Versleten",
    .healthExplain = u"de batterij haalt bij een volledige lading nog steeds dit aandeel van de oorspronkelijke ontwerpcapaciteit.",
    .loading = u"Batterijrapport wordt gelezen…",
    .noBatterySubtitle = u"Desktop-pc’s hebben geen batterij. Op een laptop toont dit scherm de ontwerpcapaciteit, slijtage en het aantal laadcycli.",
    .noBatteryTitle = u"Geen batterij gevonden op deze pc",
    .openReport = u"Het volledige rapport openen",
    .openReportHint = u"Het gedetailleerde batterijrapport van Windows opent in je browser",
    .refresh = u"Vernieuwen",
    .retry = u"Opnieuw proberen",
    .wearLabel = u"Slijtage",
};

// openReportHintLinux is openReportHint without "van Windows", for the case where the program
// writes the report itself. noBatteryInReport talks about the report and not "deze pc", so the two
// must not be merged.
const AppExtraStrings appExtraStringsNl{
    .openReportHintLinux = u"Het gedetailleerde batterijrapport opent in je browser",
    .source = u"Bron",
    .product = u"Apparaat",
    .manufacturer = u"Fabrikant",
    .health = u"Conditie",
    .grade = u"Beoordeling",
    .thisMachine = u"deze pc",
    .noBatteryInReport = u"Geen batterij in dit rapport",
};

// clang-format on

} // namespace ampora
