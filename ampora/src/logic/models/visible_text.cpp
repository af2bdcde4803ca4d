/*
 * Rebuilds strings one code point at a time, so that a surrogate pair is judged whole and not as
 * two halves. withVisibleControls() sorts each code point with isActingControl(), then either puts
 * it back through appendCharacter() or spells it out in hex; ledByItsDirection() only looks, and
 * adds at most one mark in front. Nothing is kept between calls.
 */
#include "logic/models/visible_text.h"

#include <optional>

namespace ampora {

void appendCharacter(QString& out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(static_cast<char16_t>(c));
    }
}

bool isActingControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString withVisibleControls(QStringView text, LineFeeds feeds)
{
    QString out;
    out.reserve(text.size());
    forEachCharacter(text, [&out, feeds](char32_t c) {
        if (!isActingControl(c) || (c == u'\n' && feeds == LineFeeds::kept)) {
            appendCharacter(out, c);
        } else if (c < 0x80) {
            // Two digits suffice below 0x80: an escaped line feed reads \x0a. A C1 control such as
            // 0x85 takes the four-digit form.
            out += QStringLiteral("\\x") + QString::number(c, 16).rightJustified(2, u'0');
        } else {
            out += QStringLiteral("\\u") + QString::number(c, 16).rightJustified(4, u'0');
        }
    });
    return out;
}

QString visibleOrEmpty(const std::optional<QString>& text)
{
    return text ? withVisibleControls(*text) : QString();
}

QString ledByItsDirection(QStringView text)
{
    std::optional<QChar> mark;
    forEachCharacter(text, [&mark](char32_t c) {
        // forEachCharacter() cannot be stopped early, so whatever follows the first strong
        // character is passed over here.
        if (mark) {
            return;
        }
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirL) {
            mark = QChar(0x200E);
        } else if (direction == QChar::DirR || direction == QChar::DirAL) {
            mark = QChar(0x200F);
        }
    });
    return mark ? *mark + text.toString() : text.toString();
}

} // namespace ampora
