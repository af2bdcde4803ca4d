#pragma once

#include "app/locale/ui_text.h"
#include "app/locale/vantrel_locale.h"

namespace ampora {

// The command's own words in one language: its help and its messages on standard error. Options, file
// names and the JSON's values stay as they are in every language.
struct CliStrings {
    vantrel::UiText usage; // before the command's forms
    vantrel::UiText about; // what the command does; \n starts a line
    vantrel::UiText helpReport;
    vantrel::UiText helpFolder;
    vantrel::UiText helpRecursive;
    vantrel::UiText helpJobs;
    vantrel::UiText helpJson;
    vantrel::UiText helpCsv;
    vantrel::UiText helpSummary;
    vantrel::UiText helpWarnBelow;
    vantrel::UiText helpMaxCycles;
    vantrel::UiText helpSysfsRoot;
    vantrel::UiText helpHistory;
    vantrel::UiText helpHtml;
    vantrel::UiText helpRecord;
    vantrel::UiText helpHelp;
    vantrel::UiText helpVersion;
    vantrel::UiText exitStatus;
    vantrel::UiText exitClean;
    vantrel::UiText exitPastLimit;
    vantrel::UiText exitUnreadable;
    vantrel::UiText exitUsage;
    vantrel::UiText unknownNotPast;
    vantrel::UiText example;
    vantrel::UiText cannotWriteOutput;
    vantrel::UiText emptyArgument;
    vantrel::UiText standardInputOnce;
    vantrel::UiText oneFormat;
    vantrel::UiText givenTwice;
    vantrel::UiText needsFolder;
    vantrel::UiText needsFile;
    vantrel::UiText warnBelowValue;
    vantrel::UiText maxCyclesValue;
    vantrel::UiText notValue; // %1: the value given, after a message about it
    vantrel::UiText jobsNeedsNumber;
    vantrel::UiText jobsRange;
    vantrel::UiText unknownOption;
    vantrel::UiText notTogether; // %1, %2: two options
    vantrel::UiText sysfsRootNoFiles;
    vantrel::UiText limitsNotWithHistory;
    vantrel::UiText historyNotSysfsRoot;
    vantrel::UiText htmlNotFormat;
    vantrel::UiText htmlNotSummary;
    vantrel::UiText htmlNoFiles;
    vantrel::UiText htmlNotWalking;
    vantrel::UiText recordOnly;
    vantrel::UiText recordNoFiles;
    vantrel::UiText recordNotWalking;
    vantrel::UiText cannotRead;       // %1: why
    vantrel::UiText cannotReadFolder; // %1: why
    vantrel::UiText tooDeep;
    vantrel::UiText linkToNothing;
    vantrel::UiText linkLoops;
    vantrel::UiText notRegularFile;
    vantrel::UiText sameReport; // %1: the report left out, %2: the one read before
    // The reasons of ours the system's own stand beside.
    vantrel::UiText tooManyEntries;
    vantrel::UiText notAFolder;
    vantrel::UiText notAFile;
    vantrel::UiText linkLeadsOut;
    vantrel::UiText notAReport;
    vantrel::UiText streamTimeout; // %1: seconds
    // Why a file's text is no report; the XML reader's own words stay English.
    vantrel::UiText htmlReport;
    vantrel::UiText emptyFile;
    vantrel::UiText unreadableReport;       // %1: the reader's words
    vantrel::UiText unreadableReportAtLine; // %1: line, %2: the reader's words
    vantrel::UiText unreadableReportAt;     // %1: line, %2: column, %3: the reader's words
    // Bounds no battery report comes near, which a foreign file may pass.
    vantrel::UiText tooManyAttributes;       // %1: line, %2: the bound
    vantrel::UiText tooManyDeclarationParts; // %1: line, %2: the bound
    vantrel::UiText tooManyBatteries;        // %1: the bound
    vantrel::UiText tooMuchBatteryText;      // %1: the bound in MiB
    // Why this PC's own batteries could not be read, as the window says it.
    vantrel::UiText machineUnreadable; // %1: the folder or file, %2: why
    vantrel::UiText driversTimeout;    // %1: seconds
    vantrel::UiText programNotStarted; // %1: the program, %2: why, in the system's words
    vantrel::UiText programExited;     // %1: the program, %2: its exit code
    vantrel::UiText programTimeout;    // %1: the program, %2: seconds
    vantrel::UiText programTooMuch;    // %1: the program, %2: the bound in MiB
};

extern const CliStrings cliStringsEn;
extern const CliStrings cliStringsRu;
extern const CliStrings cliStringsId;
extern const CliStrings cliStringsCs;
extern const CliStrings cliStringsDe;
extern const CliStrings cliStringsEs;
extern const CliStrings cliStringsFr;
extern const CliStrings cliStringsIt;
extern const CliStrings cliStringsNl;
extern const CliStrings cliStringsPl;
extern const CliStrings cliStringsPt;
extern const CliStrings cliStringsSv;
extern const CliStrings cliStringsTr;
extern const CliStrings cliStringsZh;
extern const CliStrings cliStringsJa;
extern const CliStrings cliStringsKo;

[[nodiscard]] const CliStrings& cliStringsFor(vantrel::VantrelLocale locale);

} // namespace ampora
