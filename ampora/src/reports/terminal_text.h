#pragma once

#include <QString>
#include <QStringView>

namespace ampora::reports {

// Text as it may reach a terminal: control characters (C0, DEL, C1), bidi overrides and isolates and the
// line separators become visible escapes ("\x1b", "\u202e"), so none can run, forge a line or reorder
// what follows. Every writer to a terminal goes through it.
[[nodiscard]] QString terminalSafe(QStringView text);

// The characters terminalSafe() escapes: C0, DEL, C1, the bidi marks, overrides and isolates, and the
// line and paragraph separators.
[[nodiscard]] bool isTerminalControl(char32_t c);

// Columns a text takes on a terminal: East Asian wide characters take two, combining marks none.
[[nodiscard]] qsizetype displayWidth(QStringView text);

// Where a text too wide for its column loses characters: at its end, or in its middle (a path keeps the
// file name at its end).
enum class CutAt { end, middle };

// The text in at most `width` columns, with "…" where characters were cut.
[[nodiscard]] QString fitToWidth(const QString& text, qsizetype width, CutAt cut);

// `text` broken into lines of at most `maxWidth` columns, each indented by `indent` (the first by
// `firstIndent`) and ended by a newline; a newline in `text` starts a line too. Lines break at spaces, and
// between two wide characters, as Chinese and Japanese allow, never before closing punctuation nor after an
// opening bracket; a word longer than the line stays whole.
[[nodiscard]] QString wrapToWidth(QStringView text, qsizetype maxWidth, qsizetype firstIndent = 0,
                                  qsizetype indent = 0);

} // namespace ampora::reports
