#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// German.
const HistoryStrings historyStringsDe{
    .heading = u"Kapazitätsverlauf",
    .reportHistory = u"Verlauf des Berichts",
    .severalBatteries = u"Der Verlauf dieses Berichts fasst alle Akkus des Geräts zusammen; er unterscheidet sie nicht.",
    .trend = u"Tendenz",
    .wearRate = u"Verschleißrate",
    .outlook = u"Ausblick",
    .perMonth = u"%1 % pro Monat",
    .per100Cycles = u"%1 % pro 100 Zyklen",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % etwa im %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 Monat",
    .marginMonths = u"±%1 Monate",
    .nearCycle = u"bei etwa Zyklus %1",
    .levelReached = u"%1 % bereits erreicht",
    .levelBeyond = u"%1 % nicht innerhalb von 30 Jahren",
    .tooFewSamples = u"Noch keine Prognose: weniger als 5 Messungen.",
    .tooShortSpan = u"Noch keine Prognose: Die Messungen umfassen weniger als einen Monat.",
    .notFalling = u"Keine Prognose: Der Zustand sinkt nicht.",
    .noHistory = u"Noch kein Verlauf",
    .noHistoryInReport = u"Kein Verlauf in diesem Bericht",
    .howHistoryGrows = u"Ampora speichert für jeden Akku eine Messung pro Tag, wann immer es dieses Gerät ausliest.",
    .enableTimer = u"Für eine Messung an jedem Tag, auch wenn Ampora nicht geöffnet wird, den täglichen Timer einschalten:",
};

// clang-format on

} // namespace ampora
