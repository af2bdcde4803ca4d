/*
 * Declares the texts for working with a set of saved reports, one constant table for each
 * language, and the lookup that picks a table by locale. Callers take a reference from
 * fleetStringsFor and read the fields they need, so no text is chosen field by field. A field is a
 * UiText where one wording is enough and a PluralText where the wording depends on a count.
 */
#pragma once

#include "app/locale/ui_text.h"
#include "app/locale/vantrel_locale.h"

namespace ampora {

// The view of many saved reports in one language: opening them, the list, its filter and summary, and
// exporting it.
struct FleetStrings {
    // The order of the fields matters to the tables: C++ accepts designated initializers only in
    // declaration order, and a table filled by position would shift its texts if a field moved.
    vantrel::UiText openReports;
    vantrel::UiText openFolder;
    vantrel::UiText openFiles;
    vantrel::UiText dialogFolderTitle;
    vantrel::UiText dialogFilesTitle;
    vantrel::UiText reportFilter;
    vantrel::UiText dropHint;
    vantrel::UiText fleetTitle;
    vantrel::UiText backToThisPc;
    vantrel::UiText backToList;
    // A PluralText is not shown directly: the caller first asks it for the form that fits a
    // number, then fills in that number.
    vantrel::PluralText reading;
    vantrel::UiText cancel;
    vantrel::PluralText cancelled;
    vantrel::UiText columnComputer;
    vantrel::UiText columnModel;
    vantrel::UiText columnBattery;
    vantrel::UiText columnHealth;
    vantrel::UiText columnWear;
    vantrel::UiText columnCycles;
    vantrel::UiText columnDesign;
    vantrel::UiText columnFullCharge;
    vantrel::UiText columnScanned;
    vantrel::UiText filterBelow;
    vantrel::UiText filterCycles;
    vantrel::UiText filterUnreadable;
    vantrel::UiText search;
    vantrel::UiText warnBelow;
    vantrel::UiText cycleLimit;
    vantrel::PluralText summaryReports;
    vantrel::PluralText summaryBatteries;
    vantrel::UiText summaryMedian;
    vantrel::UiText summaryBelow;
    vantrel::UiText summaryUnreadable;
    vantrel::PluralText repeatsLeftOut;
    vantrel::PluralText summaryShown;
    vantrel::PluralText htmlPassedOver;
    vantrel::PluralText summaryBounded;
    vantrel::UiText noRows;
    vantrel::UiText exportCsv;
    vantrel::UiText exportJson;
    vantrel::UiText exportSummary;
    vantrel::UiText exportMenu;
    vantrel::UiText exported;
    vantrel::UiText exportFailed;
    vantrel::UiText openFailed;
    vantrel::UiText openedMade; // %1: the date, %2: the time
};

// The extern is needed because a const object at namespace scope is otherwise local to its source
// file. The file defining a table must see this declaration, or its table stays local and users of
// it fail to link.
extern const FleetStrings fleetStringsEn;
extern const FleetStrings fleetStringsRu;
extern const FleetStrings fleetStringsId;
extern const FleetStrings fleetStringsCs;
extern const FleetStrings fleetStringsDe;
extern const FleetStrings fleetStringsEs;
extern const FleetStrings fleetStringsFr;
extern const FleetStrings fleetStringsIt;
extern const FleetStrings fleetStringsNl;
extern const FleetStrings fleetStringsPl;
extern const FleetStrings fleetStringsPt;
extern const FleetStrings fleetStringsSv;
extern const FleetStrings fleetStringsTr;
extern const FleetStrings fleetStringsZh;
extern const FleetStrings fleetStringsJa;
extern const FleetStrings fleetStringsKo;

// The table of `locale`; the English one for a value without its own.
[[nodiscard]] const FleetStrings& fleetStringsFor(vantrel::VantrelLocale locale);

} // namespace ampora
