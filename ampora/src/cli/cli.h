#pragma once

#include "cli/report_writers.h"

#include <QStringList>
#include <iosfwd>
#include <optional>
#include <variant>

namespace ampora::cli {

struct CliOptions {
    OutputFormat format = OutputFormat::table;
    std::optional<QString> sysfsRoot;
    std::optional<QString> htmlFile; // "-" for standard output
    bool help = false;
    bool version = false;
    QStringList reports;
};

struct UsageError {
    QString message;
};

[[nodiscard]] std::variant<CliOptions, UsageError> parseCliArguments(const QStringList& arguments);

[[nodiscard]] QString usageText();

// Runs the command; 0 when every report was read, 1 when any failed, 2 for a usage error.
// Needs a Qt event loop object (QCoreApplication) for the machine's own report.
int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err);

} // namespace ampora::cli
