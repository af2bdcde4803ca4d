#pragma once

#include "app/locale/ui_text.h"
#include "app/locale/vantrel_locale.h"

namespace ampora {

// The product's own screen texts in one language: the results area and the battery cards.
struct AppStrings {
    // The generic word for a battery: a card's title, and the header when the report names no product.
    vantrel::UiText batteryId;
    vantrel::UiText chemistry;
    vantrel::UiText cycleCount;
    vantrel::UiText designCapacity;
    vantrel::UiText failedTitle;
    vantrel::UiText fullChargeCapacity;
    vantrel::UiText gradeExcellent;
    vantrel::UiText gradeGood;
    vantrel::UiText gradeReplace;
    vantrel::UiText gradeUnknown;
    vantrel::UiText gradeWorn;
    // Starts in lower case: it follows the health figure.
    vantrel::UiText healthExplain;
    vantrel::UiText loading;
    vantrel::UiText noBatterySubtitle;
    vantrel::UiText noBatteryTitle;
    vantrel::UiText openReport;
    vantrel::UiText openReportHint;
    vantrel::UiText refresh;
    vantrel::UiText retry;
    vantrel::UiText wearLabel;
};

// Our texts beyond those: the report button's hint where the report is not Windows', and the labels
// of the command's table.
struct AppExtraStrings {
    vantrel::UiText openReportHintLinux;
    vantrel::UiText source;
    vantrel::UiText product;
    vantrel::UiText manufacturer;
    vantrel::UiText health;
    vantrel::UiText grade;
    // Names the machine the command runs on, in the source column, with the word the window uses for it.
    vantrel::UiText thisMachine;
    // A report file that lists no battery; the machine the command runs on has noBatteryTitle instead.
    vantrel::UiText noBatteryInReport;
    // Over the cards when there are several: how many, and how many are worn or due for replacement.
    vantrel::PluralText batteryCount;  // %1: batteries
    vantrel::PluralText needAttention; // %1: batteries worn or to replace
    // When no program opens the full report: the message, and where the report was saved.
    vantrel::UiText reportNotOpened;
    vantrel::UiText reportSavedAt; // %1: the file
    // What the battery is doing, after its charge level on the card: "82 % · Charging".
    vantrel::UiText nowCharging;
    vantrel::UiText nowDischarging;
    vantrel::UiText nowFull;
    vantrel::UiText nowHeld;      // on mains, neither charging nor discharging
    vantrel::UiText nowPluggedIn; // on mains, whatever the battery does
    // How old that line is.
    vantrel::UiText readJustNow;
    vantrel::PluralText readMinutesAgo; // %1: minutes
    vantrel::PluralText readHoursAgo;   // %1: hours
    vantrel::PluralText readDaysAgo;    // %1: days
    // The battery's age: "Manufactured March 2021 · 5 years ago".
    vantrel::UiText madeIn;        // %1: the month's standalone name, %2: the year
    vantrel::PluralText ageYears;  // %1: years
    vantrel::PluralText ageMonths; // %1: months
    vantrel::UiText chartSummary;  // %1, %2: first and last health; %3, %4: their dates
    vantrel::UiText chartHealthAxis;
    vantrel::UiText chartTimeAxis;
    vantrel::PluralText pointCycles; // %1: cycles
    // The offer to keep a reading every day where the daily timer is installed.
    vantrel::UiText keepDailyReading;
    vantrel::UiText dailyReadingOn;
    vantrel::UiText dailyReadingFailed; // %1: why
};

extern const AppStrings appStringsEn;
extern const AppStrings appStringsRu;
extern const AppStrings appStringsId;
extern const AppStrings appStringsCs;
extern const AppStrings appStringsDe;
extern const AppStrings appStringsEs;
extern const AppStrings appStringsFr;
extern const AppStrings appStringsIt;
extern const AppStrings appStringsNl;
extern const AppStrings appStringsPl;
extern const AppStrings appStringsPt;
extern const AppStrings appStringsSv;
extern const AppStrings appStringsTr;
extern const AppStrings appStringsZh;
extern const AppStrings appStringsJa;
extern const AppStrings appStringsKo;

extern const AppExtraStrings appExtraStringsEn;
extern const AppExtraStrings appExtraStringsRu;
extern const AppExtraStrings appExtraStringsId;
extern const AppExtraStrings appExtraStringsCs;
extern const AppExtraStrings appExtraStringsDe;
extern const AppExtraStrings appExtraStringsEs;
extern const AppExtraStrings appExtraStringsFr;
extern const AppExtraStrings appExtraStringsIt;
extern const AppExtraStrings appExtraStringsNl;
extern const AppExtraStrings appExtraStringsPl;
extern const AppExtraStrings appExtraStringsPt;
extern const AppExtraStrings appExtraStringsSv;
extern const AppExtraStrings appExtraStringsTr;
extern const AppExtraStrings appExtraStringsZh;
extern const AppExtraStrings appExtraStringsJa;
extern const AppExtraStrings appExtraStringsKo;

// The table of `locale`; the English one for a value without its own.
[[nodiscard]] const AppStrings& appStringsFor(vantrel::VantrelLocale locale);
[[nodiscard]] const AppExtraStrings& appExtraStringsFor(vantrel::VantrelLocale locale);

} // namespace ampora
