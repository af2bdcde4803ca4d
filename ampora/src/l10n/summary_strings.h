#pragma once

#include "app/locale/ui_text.h"
#include "app/locale/vantrel_locale.h"

namespace ampora {

// The words of the command's summary table (`--summary`) in one language: its column headers and its last
// line.
struct SummaryStrings {
    vantrel::UiText group; // a product, or a battery model
    vantrel::UiText batteries;
    vantrel::UiText medianHealth;
    vantrel::UiText lowestHealth;
    vantrel::UiText belowThreshold;
    vantrel::UiText overMaxCycles;
    vantrel::UiText worstMachine;
    vantrel::UiText unknownGroup;          // names the group of batteries without a product or model
    vantrel::PluralText reportsRead;       // %1: reports read
    vantrel::PluralText batteriesFound;    // %1: batteries in them
    vantrel::PluralText reportsUnreadable; // %1: reports that could not be read
    vantrel::UiText footer;                // %1: reportsRead, %2: batteriesFound, %3: reportsUnreadable
};

extern const SummaryStrings summaryStringsEn;
extern const SummaryStrings summaryStringsRu;
extern const SummaryStrings summaryStringsId;
extern const SummaryStrings summaryStringsCs;
extern const SummaryStrings summaryStringsDe;
extern const SummaryStrings summaryStringsEs;
extern const SummaryStrings summaryStringsFr;
extern const SummaryStrings summaryStringsIt;
extern const SummaryStrings summaryStringsNl;
extern const SummaryStrings summaryStringsPl;
extern const SummaryStrings summaryStringsPt;
extern const SummaryStrings summaryStringsSv;
extern const SummaryStrings summaryStringsTr;
extern const SummaryStrings summaryStringsZh;
extern const SummaryStrings summaryStringsJa;
extern const SummaryStrings summaryStringsKo;

// The table of `locale`; the English one for a value without its own.
[[nodiscard]] const SummaryStrings& summaryStringsFor(vantrel::VantrelLocale locale);

} // namespace ampora
