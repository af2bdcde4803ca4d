/*
 * Builds the filled text in one pass from left to right, copying whatever is not a placeholder.
 */
#include "l10n/fill_placeholders.h"

#include <cstddef>

namespace ampora {

QString fillPlaceholders(QStringView text, std::initializer_list<QString> values)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            const auto index = static_cast<std::size_t>(text[i + 1].unicode() - u'1');
            // A number past the values is dropped: with one value, "%1 %2" gives the value and a
            // space.
            if (index < values.size()) {
                out += *(values.begin() + index);
            }
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace ampora
