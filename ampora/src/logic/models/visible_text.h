#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace ampora {

// Calls f with every character (code point) of text; an unpaired surrogate passes as itself.
template <typename F> void forEachCharacter(QStringView text, F f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            f(QChar::surrogateToUcs4(c, text[++i]));
        } else {
            f(char32_t{c.unicode()});
        }
    }
}

// Appends one character, as a surrogate pair where it needs one.
void appendCharacter(QString& out, char32_t c);

// Characters that act instead of showing: C0, DEL, C1, the bidi marks, overrides and isolates, and the line
// and paragraph separators.
[[nodiscard]] bool isActingControl(char32_t c);

// Text from outside (a report, the kernel, a file name) as it may be shown anywhere: each acting control
// becomes a visible escape ("\x1b", "\u202e"), so none can run, forge a line or turn what follows around.
// A message of the window, which no line of its own can be forged into, may keep its line feeds.
enum class LineFeeds { escaped, kept };
[[nodiscard]] QString withVisibleControls(QStringView text, LineFeeds feeds = LineFeeds::escaped);
// The same for a field a report may leave out; empty when it does.
[[nodiscard]] QString visibleOrEmpty(const std::optional<QString>& text);

// `text` led by the mark of its own first strong direction (U+200E or U+200F; none where it has no strong
// character). At the end of a line of the other direction it then keeps its order as an isolate would,
// with a mark the usual fonts carry: an isolate's characters send a line to a fallback font.
[[nodiscard]] QString ledByItsDirection(QStringView text);

} // namespace ampora
