#pragma once

#include "formats/report_writer.h"
#include "l10n/cli_strings.h"

#include <QStringList>
#include <optional>
#include <variant>

namespace ampora::cli {

// What the command was asked to do.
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

// More threads than this only wait on one another.
inline constexpr int kMaxJobs = 256;

// The options `arguments` give, or what is wrong with them in `words`' language.
[[nodiscard]] std::variant<CliOptions, UsageError>
parseCliArguments(const QStringList& arguments, const CliStrings& strings = cliStringsEn);

} // namespace ampora::cli
