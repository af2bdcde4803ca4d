#pragma once

#include "formats/report_writer.h"
#include "l10n/cli_strings.h"

#include <QStringList>
#include <iosfwd>
#include <optional>
#include <variant>

namespace ampora::cli {

struct CliOptions {
    formats::OutputFormat format = formats::OutputFormat::table;
    std::optional<QString> sysfsRoot;
    std::optional<QString> htmlFile; // "-" for standard output
    bool history = false;            // capacity histories and their fit instead of the batteries
    bool help = false;
    bool version = false;
    bool record = false;    // only add this machine's samples to the capacity log
    bool recursive = false; // a folder argument reads the .xml files below it at any depth
    int jobs = 0;           // threads that read reports; 0 for as many as there are cores
    bool summary = false;   // groups by product (or battery model) instead of one row per battery
    BatteryLimits limits;   // --warn-below and --max-cycles
    QStringList reports;    // files and folders, as given
};

struct UsageError {
    QString message;
};

[[nodiscard]] std::variant<CliOptions, UsageError> parseCliArguments(const QStringList& arguments,
                                                                     const CliStrings& words = cliStringsEn);

[[nodiscard]] QString usageText(const CliStrings& words = cliStringsEn);

// Runs the command; its status is the worst finding: 1 when any report failed or `out` could not be written,
// else 3 when any battery is past --warn-below or --max-cycles, else 0; 2 for a usage error. `tableWidth` is
// the terminal's when standard output is one: the table is fitted to it.
// Needs a Qt event loop object (QCoreApplication) for the machine's own report.
int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err,
           std::optional<qsizetype> tableWidth = std::nullopt);

} // namespace ampora::cli
