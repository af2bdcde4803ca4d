/*
 * Captures a command's exit code and both output streams as strings, and splits such text into
 * lines for comparison.
 */
#pragma once

// Runs the `ampora` command in-process, as the command-line tests do.
#include "cli/cli.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct CliResult {
    int code;
    std::string out;
    std::string err;
};

inline CliResult runAmpora(const QStringList& arguments, std::optional<qsizetype> tableWidth = std::nullopt)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = ampora::cli::runCli(arguments, out, err, tableWidth);
    return {code, out.str(), err.str()};
}

[[nodiscard]] inline std::vector<QString> linesOf(const std::string& text)
{
    std::vector<QString> lines;
    std::istringstream in(text);
    // A final newline adds no empty line, but an empty line in between is kept: "a\n\nb\n" gives
    // "a", "" and "b".
    for (std::string line; std::getline(in, line);) {
        lines.push_back(QString::fromStdString(line));
    }
    return lines;
}

} // namespace testing_support
