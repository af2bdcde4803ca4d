/*
 * Looks the folders up in the environment on every call, caching nothing; callers must be ready
 * for an empty result.
 */
#include "platform/xdg_folders.h"

#include <QDir>

namespace vantrel {

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    return QDir::isAbsolutePath(home) ? home : QString();
}

QString xdgBaseFolder(const char* variable, QStringView underHome)
{
    const QString value = qEnvironmentVariable(variable);
    // Unset and empty variables both read as an empty string, which is not absolute, so they fall
    // through too.
    if (QDir::isAbsolutePath(value)) {
        return value;
    }
    const QString home = homeFolder();
    return home.isEmpty() ? QString() : QDir(home).filePath(underHome.toString());
}

QStringList xdgDataDirs()
{
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) {
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    }
    QStringList absolute;
    // Order is kept and the default is not retried: "share:/opt/share" gives "/opt/share", "share"
    // alone an empty list.
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir)) {
            absolute << dir;
        }
    }
    return absolute;
}

} // namespace vantrel
