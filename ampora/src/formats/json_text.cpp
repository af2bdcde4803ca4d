#include "formats/json_text.h"

#include "logic/models/visible_text.h"
#include "reports/terminal_text.h"

namespace ampora::formats {

std::string jsonWithControlsEscaped(const std::string& json)
{
    const QString text = QString::fromStdString(json);
    QString out;
    out.reserve(text.size());
    forEachCharacter(text, [&out](char32_t c) {
        if (reports::isTerminalControl(c)) {
            out += QStringLiteral("\\u") + QString::number(c, 16).rightJustified(4, u'0');
        } else {
            appendCharacter(out, c);
        }
    });
    return out.toStdString();
}

} // namespace ampora::formats
