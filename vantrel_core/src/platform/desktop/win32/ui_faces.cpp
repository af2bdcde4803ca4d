#include "platform/desktop/ui_faces.h"

#include "platform/desktop/win32/message_font.h"

namespace vantrel {

QStringList uiFaceCandidates()
{
    // The message font, else Segoe UI, Windows' face since Vista. "MS Shell Dlg" (Qt's default here, and
    // Wine's message font) is only a name that the font mapper answers with whatever face it likes.
    QStringList faces;
    const QString message = QString::fromStdU16String(messageFontFace());
    if (!message.isEmpty() && !message.startsWith(QStringLiteral("MS Shell Dlg"), Qt::CaseInsensitive)) {
        faces << message;
    }
    faces << QStringLiteral("Segoe UI");
    return faces;
}

} // namespace vantrel
