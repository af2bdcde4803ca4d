#include "services/settings/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <io.h>

namespace vantrel {

std::optional<QByteArray> readSmallRegularFile(const QString& path, qsizetype maxBytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBytes) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> writeNewFileSynced(const QString& path, const QByteArray& bytes)
{
    // Removing a link removes the link; NewOnly then refuses whatever appears at the path meanwhile.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        if (!QFile::remove(path)) {
            return QStringLiteral("cannot remove the stale file");
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        return file.errorString();
    }
    if (::_commit(file.handle()) != 0) {
        return QStringLiteral("cannot flush to disk");
    }
    file.close();
    return file.error() == QFileDevice::NoError ? std::nullopt : std::optional<QString>(file.errorString());
}

} // namespace vantrel
