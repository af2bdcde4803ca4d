#include "app/locale/user_locale_name.h"

#include <QLocale>

namespace vantrel {

// Qt reads the messages locale the way the C library does: LC_ALL, then LC_MESSAGES, then LANG.
std::optional<std::u16string> userLocaleName()
{
    const QString name = QLocale::system().name();
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return name.toStdU16String();
}

} // namespace vantrel
