#pragma once

#include "formats/report_writer.h"
#include "l10n/summary_strings.h"

#include <memory>
#include <optional>
#include <ostream>

namespace ampora::formats {

// `--summary`: one row per group of batteries instead of one per battery, written once every report is in.
// A report's batteries group by its product name, the machine's own batteries by their model (else by the
// machine's product name); those with neither form one group without a name. Per group: the number of
// batteries, the median and lowest known health, how many are past each of `limits` (null when that limit is
// not set) and the worst machine, the one with the lowest health (its computer name, else its source).
// Unreadable reports join no group but are counted: JSON says how many reports were read and how many were
// not, the table says so on its last line; CSV has only the groups (errors go to standard error as with every
// format). `words` and `texts` speak the table's language; `tableWidth` fits the table to a terminal.
[[nodiscard]] std::unique_ptr<ReportWriter>
makeSummaryWriter(OutputFormat format, std::ostream& out, BatteryLimits limits,
                  const SummaryStrings& strings = summaryStringsEn, TableTexts texts = {},
                  std::optional<qsizetype> tableWidth = {});

} // namespace ampora::formats
