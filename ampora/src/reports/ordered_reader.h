#pragma once

#include "reports/report_outcome.h"

#include <QStringList>
#include <functional>

namespace ampora::reports {

struct ReportInput;

// Reads one report as the command names it; the failure leaves the name to the caller.
[[nodiscard]] ReportOutcome readInput(ReportInput& input);

// What to read and how.
struct ReadPlan {
    QStringList arguments; // files, folders and "-", as given
    bool recursive = false;
    int jobs = 0; // threads that read; 0 for as many as there are cores
    // A report left out because one handed over before carries its GUID: its source and the earlier one's.
    // Called on the thread that hands the outcomes over.
    std::function<void(const QString& source, const QString& earlier)> onRepeat = {};
};

// Reads every report that `plan` names (see ReportInputs) and hands each outcome to `emit` in the order of
// the arguments. With more than one job, worker threads read ahead of `emit` by a bounded window, so memory
// stays flat however many reports there are; standard input is read on the calling thread, in its place. A
// report whose GUID one handed over before carries is left out and told to the plan's onRepeat. Stops early
// when `emit` returns false.
void readReportsInOrder(const ReadPlan& plan, const std::function<bool(const ReportOutcome&)>& emit);

} // namespace ampora::reports
