/*
 * Supplies the Polish texts as two constant tables. The adjectives among the grades, such as
 * "Dobra" and "Zużyta", are feminine to agree with "bateria". healthExplain puts the object first,
 * "tę część" in the accusative, so that it can follow on from the share; turning the sentence
 * round would break that link.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Polish.
const AppStrings appStringsPl{
    .batteryId = u"Bateria",
    .chemistry = u"Chemia",
    .cycleCount = u"Cykle ładowania",
    .designCapacity = u"Pojemność projektowa",
    .failedTitle = u"Nie udało się wczytać raportu baterii",
    .fullChargeCapacity = u"Pojemność przy pełnym naładowaniu",
    .gradeExcellent = u"Doskonała",
    .gradeGood = u"Dobra",
    .gradeReplace = u"Do wymiany",
    .gradeUnknown = u"Nieznana",
    .gradeWorn = u"Zużyta",
    .healthExplain = u"tę część pierwotnej pojemności projektowej bateria wciąż oddaje przy pełnym naładowaniu.",
    .loading = u"Wczytywanie raportu baterii…",
    .noBatterySubtitle = u"Komputery stacjonarne nie mają baterii. W laptopie ten ekran pokazuje pojemność projektową, zużycie i liczbę cykli.",
    .noBatteryTitle = u"Nie znaleziono baterii na tym komputerze",
    .openReport = u"Otwórz pełny raport",
    .openReportHint = u"Szczegółowy raport systemu Windows o baterii otworzy się w przeglądarce",
    .refresh = u"Odśwież",
    .retry = u"Spróbuj ponownie",
    .wearLabel = u"Zużycie",
};

// The hint leaves out "systemu Windows", both words together, because "systemu" is there just to
// carry the case ending for the name. The verb and the rest match openReportHint.
const AppExtraStrings appExtraStringsPl{
    .openReportHintLinux = u"Szczegółowy raport o baterii otworzy się w przeglądarce",
    .source = u"Źródło",
    .product = u"Urządzenie",
    .manufacturer = u"Producent",
    .health = u"Kondycja",
    .grade = u"Ocena",
    .thisMachine = u"ten komputer",
    .noBatteryInReport = u"Brak baterii w tym raporcie",
};

// clang-format on

} // namespace ampora
