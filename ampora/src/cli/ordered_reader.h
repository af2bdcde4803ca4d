#pragma once

#include "cli/report_writers.h"
#include "l10n/cli_strings.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <unordered_map>

namespace ampora::cli {

struct ReportInput;

// Reads one report as the command names it; the failure's text leaves the name to the caller.
[[nodiscard]] ReportOutcome readInput(ReportInput& input, const CliStrings& words = cliStringsEn);

// What to read and how.
struct ReadPlan {
    QStringList arguments; // files, folders and "-", as given
    bool recursive = false;
    int jobs = 0;                            // threads that read; 0 for as many as there are cores
    const CliStrings* words = &cliStringsEn; // the messages' language; a constant table, never null
};

// Reads every report that `plan` names (see ReportInputs) and hands each outcome to `emit` in the order of
// the arguments. With more than one job, worker threads read ahead of `emit` by a bounded window, so memory
// stays flat however many reports there are; standard input is read on the calling thread, in its place. A
// report whose GUID one handed over before carries is left out, with a line on `err` naming the earlier
// file. Stops early when `emit` returns false.
void readReportsInOrder(const ReadPlan& plan, std::ostream& err,
                        const std::function<bool(const ReportOutcome&)>& emit);

// Remembers the GUIDs of the reports handed over, and where each was read: about 0.2 kB a report.
class ReportGuids {
public:
    // Reports remembered at most; past them a repeat of a later report is no longer noticed.
    static constexpr std::size_t kMaxRemembered = 1 << 20;
    // Columns of an earlier report's source kept to name it; longer ones lose their middle ("…").
    static constexpr qsizetype kRememberedSourceWidth = 120;

    // The source of the earlier report with the same GUID (trimmed, braces and case ignored); else nothing,
    // and this one is remembered. A report without a GUID is never a repeat.
    [[nodiscard]] std::optional<QString> repeats(const ReportOutcome& outcome);

private:
    struct KeyHash {
        std::size_t operator()(const std::array<char, 16>& key) const;
    };
    std::unordered_map<std::array<char, 16>, QByteArray, KeyHash> seen_;
};

} // namespace ampora::cli
