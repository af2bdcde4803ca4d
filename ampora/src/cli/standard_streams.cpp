/*
 * Decides how wide the table may be and writes messages in a form fit for a terminal.
 */
#include "cli/standard_streams.h"

#include "reports/terminal_text.h"

#include <charconv>

namespace ampora::cli {

std::optional<qsizetype> tableWidth(bool isTerminal, int reported, QByteArrayView columns)
{
    if (!isTerminal) {
        return std::nullopt;
    }
    if (reported > 0) {
        return reported;
    }
    int fromEnvironment = 0;
    const auto* end = columns.data() + columns.size();
    // The whole value must be a number: "120" is used, while "120x", which stops before the end,
    // and an empty value both fall back to 80.
    const auto [stop, ec] = std::from_chars(columns.data(), end, fromEnvironment);
    // Beyond any real screen is a broken value, not a width.
    if (ec == std::errc() && stop == end && fromEnvironment > 0 && fromEnvironment <= 10000) {
        return fromEnvironment;
    }
    return 80;
}

void writeMessage(std::ostream& err, QStringView message)
{
    err << "ampora: " << reports::terminalSafe(message).toStdString() << '\n';
}

} // namespace ampora::cli
