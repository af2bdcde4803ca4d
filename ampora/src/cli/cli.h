#pragma once

#include <QStringList>
#include <iosfwd>
#include <optional>

namespace ampora::cli {

// Runs the command; its status is the worst finding: 1 when any report failed or `out` could not be written,
// else 3 when any battery is past --warn-below or --max-cycles, else 0; 2 for a usage error. `tableWidth` is
// the terminal's when standard output is one: the table is fitted to it.
// Needs a Qt event loop object (QCoreApplication) for the machine's own report.
int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err,
           std::optional<qsizetype> tableWidth = std::nullopt);

} // namespace ampora::cli
