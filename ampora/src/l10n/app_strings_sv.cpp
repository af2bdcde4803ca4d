/*
 * Supplies the Swedish texts as two constant tables. "Utmärkt", "Okänt" and "Slitet" are in the
 * neuter to agree with "batteri", while "Bra" has one form for both genders. healthExplain opens
 * with "så stor del", in lower case, because it carries on from a share already given.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Swedish.
const AppStrings appStringsSv{
    .batteryId = u"Batteri",
    .chemistry = u"Kemi",
    .cycleCount = u"Laddningscykler",
    .designCapacity = u"Designkapacitet",
    .failedTitle = u"Kunde inte läsa batterirapporten",
    .fullChargeCapacity = u"Kapacitet vid full laddning",
    .gradeExcellent = u"Utmärkt",
    .gradeGood = u"Bra",
    .gradeReplace = u"Dags att byta",
    .gradeUnknown = u"Okänt",
    .gradeWorn = u"Slitet",
    .healthExplain = u"så stor del av sin ursprungliga designkapacitet når batteriet fortfarande vid full laddning.",
    .loading = u"Läser batterirapporten…",
    .noBatterySubtitle = u"Stationära datorer har inget batteri. På en bärbar dator visar den här skärmen designkapacitet, slitage och antal laddningscykler.",
    .noBatteryTitle = u"Inget batteri hittades på den här datorn",
    .openReport = u"Öppna hela rapporten",
    .openReportHint = u"Den detaljerade batterirapporten från Windows öppnas i webbläsaren",
    .refresh = u"Uppdatera",
    .retry = u"Försök igen",
    .wearLabel = u"Slitage",
};

// The hint is openReportHint without "från Windows". thisMachine keeps the definite ending that
// "den här" calls for, "datorn", so the noun cannot be swapped without its own ending.
const AppExtraStrings appExtraStringsSv{
    .openReportHintLinux = u"Den detaljerade batterirapporten öppnas i webbläsaren",
    .source = u"Källa",
    .product = u"Enhet",
    .manufacturer = u"Tillverkare",
    .health = u"Hälsa",
    .grade = u"Betyg",
    .thisMachine = u"den här datorn",
    .noBatteryInReport = u"Inget batteri i den här rapporten",
};

// clang-format on

} // namespace ampora
