#include "page/html_text.h"

#include "logic/models/visible_text.h"

namespace ampora {
namespace {

// What has no place in a page: control characters (C0 but tab and line feed, DEL, C1) and noncharacters.
[[nodiscard]] bool unfitForPage(char32_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n') || (c >= 0x7F && c <= 0x9F) ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

} // namespace

QString htmlEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            continue;
        case u'<':
            out += QStringLiteral("&lt;");
            continue;
        case u'>':
            out += QStringLiteral("&gt;");
            continue;
        case u'"':
            out += QStringLiteral("&quot;");
            continue;
        case u'\'':
            out += QStringLiteral("&#39;");
            continue;
        default:
            break;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t cp = QChar::surrogateToUcs4(c, text[i + 1]);
            if (unfitForPage(cp)) {
                out += QChar(0xFFFD);
            } else {
                out += c;
                out += text[i + 1];
            }
            ++i;
        } else if (c.isSurrogate() || unfitForPage(c.unicode())) {
            out += QChar(0xFFFD);
        } else if (c.unicode() > 0xFF && isActingControl(c.unicode())) {
            // A bidi override or isolate would turn the page's own words around: shown, not obeyed.
            out += QStringLiteral("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace ampora
