/*
 * Turns values into CSV cells and writes cells as rows. The formula guard belongs to csvText()
 * alone, while quoting waits for writeCsvRow(), so callers hand over unquoted cells.
 */
#include "formats/csv_text.h"

#include "reports/terminal_text.h"

#include <array>
#include <charconv>
#include <string_view>

namespace ampora::formats {

using reports::terminalSafe;

std::string csvText(const QString& value)
{
    // CSV is read on terminals too: control characters are escaped as the table shows them.
    std::string s = terminalSafe(value).toStdString();
    // Tested after the escaping, on the first character alone: =1+1 becomes '=1+1, and empty text
    // stays empty.
    if (!s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos) {
        s.insert(0, 1, '\'');
    }
    return s;
}

std::string exactNumber(double value)
{
    // Room enough: the longest shortest form of a double takes 24 characters.
    std::array<char, 32> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string();
}

void writeCsvRow(std::ostream& out, std::span<const std::string> fields)
{
    bool first = true;
    for (const std::string& f : fields) {
        if (!first) {
            out << ',';
        }
        first = false;
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            out << f;
            continue;
        }
        // Quotes inside are doubled: a"b is written as "a""b".
        out << '"';
        for (const char c : f) {
            out << c;
            if (c == '"') {
                out << '"';
            }
        }
        out << '"';
    }
    out << "\r\n";
}

void writeCsvRow(std::ostream& out, std::initializer_list<std::string> fields)
{
    writeCsvRow(out, std::span(fields.begin(), fields.size()));
}

} // namespace ampora::formats
