#include "reports/terminal_text.h"

#include "logic/models/visible_text.h"

#include <QList>

namespace ampora::reports {
namespace {

const QChar kEllipsis(0x2026);

[[nodiscard]] qsizetype charWidth(char32_t c)
{
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
                      (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
    if (wide) {
        return 2;
    }
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        return 1;
    }
}

// One character with its width, so a text can be cut from either end.
struct Glyph {
    char32_t c;
    qsizetype width;
};

[[nodiscard]] QList<Glyph> glyphs(QStringView text)
{
    QList<Glyph> out;
    forEachCharacter(text, [&out](char32_t c) { out.append({c, charWidth(c)}); });
    return out;
}

} // namespace

bool isTerminalControl(char32_t c)
{
    return isActingControl(c);
}

QString terminalSafe(QStringView text)
{
    return withVisibleControls(text);
}

qsizetype displayWidth(QStringView text)
{
    qsizetype width = 0;
    forEachCharacter(text, [&width](char32_t c) { width += charWidth(c); });
    return width;
}

QString fitToWidth(const QString& text, qsizetype width, CutAt cut)
{
    if (displayWidth(text) <= width) {
        return text;
    }
    if (width <= 0) {
        return {};
    }
    const QList<Glyph> all = glyphs(text);
    // Columns left for the text beside the ellipsis; the middle cut keeps more of the end.
    const qsizetype room = width - 1;
    const qsizetype headRoom = cut == CutAt::end ? room : room / 3;
    qsizetype used = 0;
    qsizetype head = 0;
    while (head < all.size() && used + all[head].width <= headRoom) {
        used += all[head++].width;
    }
    qsizetype tail = all.size();
    while (cut == CutAt::middle && tail > head && used + all[tail - 1].width <= room) {
        used += all[--tail].width;
    }
    QString out;
    for (qsizetype i = 0; i < head; ++i) {
        appendCharacter(out, all[i].c);
    }
    out += kEllipsis;
    for (qsizetype i = tail; i < all.size(); ++i) {
        appendCharacter(out, all[i].c);
    }
    return out;
}

QString wrapToWidth(QStringView text, qsizetype maxWidth, qsizetype firstIndent, qsizetype indent)
{
    // With the small kana, which Japanese never starts a line with either ("ァイル").
    static constexpr QStringView kClosing =
        u"、。，．・：；！？）」』】〕〉》ー…)]}.,:;!?"
        u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
    static constexpr QStringView kOpening = u"（「『【〔〈《([{";
    // Where the piece starting at `at` ends: a word, or one wide character, with the closing punctuation
    // after it, so that a line never starts with that.
    const auto pieceEnd = [](QStringView paragraph, qsizetype at) {
        qsizetype end = at;
        // Korean breaks at spaces like the Latin scripts; only Chinese and Japanese between characters.
        const auto breaksAnywhere = [&](qsizetype i) {
            const char16_t c = paragraph[i].unicode();
            const bool hangul =
                (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
            return !hangul && displayWidth(paragraph.sliced(i, 1)) == 2;
        };
        if (breaksAnywhere(at)) {
            ++end;
        } else {
            while (end < paragraph.size() && paragraph[end] != u' ' && !breaksAnywhere(end)) {
                ++end;
            }
        }
        while (end < paragraph.size() && kClosing.contains(paragraph[end])) {
            ++end;
        }
        return end;
    };
    QString out;
    for (const QStringView paragraph : text.split(u'\n')) {
        qsizetype lineStart = out.isEmpty() ? firstIndent : indent;
        QString line(lineStart, u' ');
        qsizetype width = lineStart;
        qsizetype from = 0;
        while (from < paragraph.size()) {
            // Nor does a line end with an opening bracket; the spaces after a piece go with it.
            qsizetype to = pieceEnd(paragraph, from);
            while (to < paragraph.size() && kOpening.contains(paragraph[to - 1])) {
                to = pieceEnd(paragraph, to);
            }
            while (to < paragraph.size() && paragraph[to] == u' ') {
                ++to;
            }
            const QStringView piece = paragraph.sliced(from, to - from);
            const qsizetype pieceWidth = displayWidth(piece.trimmed());
            if (width > lineStart && width + pieceWidth > maxWidth) {
                while (line.endsWith(u' ')) {
                    line.chop(1);
                }
                out += line + u'\n';
                lineStart = indent;
                line = QString(indent, u' ');
                width = indent;
            }
            line += piece;
            width += displayWidth(piece);
            from = to;
        }
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
        out += line + u'\n';
    }
    return out;
}

} // namespace ampora::reports
