#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace ampora::formats {

// Text for a CSV cell: control characters escaped as terminalSafe() shows them, and a value that a
// spreadsheet would run as a formula with a leading '.
[[nodiscard]] std::string csvText(const QString& value);

// The shortest text that reads back as the same double.
[[nodiscard]] std::string exactNumber(double value);

// Empty for an absent value.
[[nodiscard]] inline std::string exactNumber(const std::optional<double>& value)
{
    return value ? exactNumber(*value) : std::string();
}

// One RFC 4180 row, quoted where a cell needs it, ended by CR LF.
void writeCsvRow(std::ostream& out, std::span<const std::string> fields);
void writeCsvRow(std::ostream& out, std::initializer_list<std::string> fields);

} // namespace ampora::formats
