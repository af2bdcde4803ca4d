#pragma once

#include "app/locale/ui_text.h"
#include "app/locale/vantrel_locale.h"

namespace ampora {

// The capacity history's words in one language, for the command's table and the detailed page. Numbered
// placeholders are filled by position, so a language may put them in any order or leave one out.
struct HistoryStrings {
    vantrel::UiText heading;
    vantrel::UiText reportHistory; // stands for the battery's key where a report gives none
    vantrel::UiText severalBatteries;
    vantrel::PluralText futureReadings; // %1: readings dated after the history was read
    vantrel::UiText trend;
    vantrel::UiText wearRate; // labels the rate line, which tells a change of health
    vantrel::UiText outlook;
    vantrel::UiText perMonth;              // %1: a signed percentage
    vantrel::UiText per100Cycles;          // %1: a signed percentage
    vantrel::PluralText per100CyclesLater; // %1: the cycles still to go
    vantrel::UiText per100CyclesBack;
    vantrel::UiText per100CyclesUnreal;
    vantrel::UiText reachAround;      // %1: the level, %2: the month and year
    vantrel::UiText withMargin;       // %1: reachAround, %2: the margin
    vantrel::UiText withCycle;        // %1: the outlook so far, %2: nearCycle
    vantrel::PluralText marginMonths; // %1: months
    vantrel::UiText nearCycle;        // %1: the cycle count
    vantrel::UiText levelReached;     // %1: the level
    vantrel::UiText levelBeyond;      // %1: the level
    vantrel::UiText notEnoughHistory; // %1: what is still needed (moreReadings, moreDays or bothNeeded)
    vantrel::PluralText moreReadings; // %1: readings
    vantrel::PluralText moreDays;     // %1: days
    vantrel::UiText bothNeeded;       // %1: moreReadings, %2: moreDays
    vantrel::UiText notFalling;
    vantrel::UiText noHistory;
    vantrel::UiText noHistoryInReport;
    vantrel::UiText howHistoryGrows;
    vantrel::UiText enableTimer; // followed by the command
};

extern const HistoryStrings historyStringsEn;
extern const HistoryStrings historyStringsRu;
extern const HistoryStrings historyStringsId;
extern const HistoryStrings historyStringsCs;
extern const HistoryStrings historyStringsDe;
extern const HistoryStrings historyStringsEs;
extern const HistoryStrings historyStringsFr;
extern const HistoryStrings historyStringsIt;
extern const HistoryStrings historyStringsNl;
extern const HistoryStrings historyStringsPl;
extern const HistoryStrings historyStringsPt;
extern const HistoryStrings historyStringsSv;
extern const HistoryStrings historyStringsTr;
extern const HistoryStrings historyStringsZh;
extern const HistoryStrings historyStringsJa;
extern const HistoryStrings historyStringsKo;

// The table of `locale`; the English one for a value without its own.
[[nodiscard]] const HistoryStrings& historyStringsFor(vantrel::VantrelLocale locale);

} // namespace ampora
