/*
 * Decides from the first bytes of a document whether it is an HTML page. It skips white space,
 * instructions and comments in any order, then compares what comes next with two openings. A block
 * whose end is not in the given text answers false, as does text with nothing but these in it.
 */
#include "logic/parser/html_sniff.h"

#include <algorithm>
#include <initializer_list>

namespace ampora {
namespace {

[[nodiscard]] char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `text` is lowered, so `prefix` must already be in lower case.
[[nodiscard]] bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(),
                                                      [](char p, char t) { return p == lowerAscii(t); });
}

} // namespace

bool looksLikeHtml(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3); // the whole-text reader's byte-order mark; the stream's decoder drops it
    }
    while (true) {
        const std::size_t next = text.find_first_not_of(" \t\r\n");
        if (next == std::string_view::npos) {
            return false;
        }
        text.remove_prefix(next);
        std::string_view close;
        if (text.starts_with("<?")) {
            close = "?>";
        } else if (text.starts_with("<!--")) {
            close = "-->";
        } else {
            break;
        }
        const std::size_t end = text.find(close);
        if (end == std::string_view::npos) {
            return false;
        }
        text.remove_prefix(end + close.size());
    }
    for (const std::string_view start : {std::string_view("<!doctype html"), std::string_view("<html")}) {
        if (startsWithNoCase(text, start)) {
            // The name has to end here, so "<htmlx" does not count; text cut off right after the
            // name does.
            const std::string_view rest = text.substr(start.size());
            return rest.empty() || std::string_view(" \t\r\n>/").find(rest.front()) != std::string_view::npos;
        }
    }
    return false;
}

} // namespace ampora
