#include "logic/report/report_page_store.h"

#include "logic/report/battery_report_service.h"
#include "services/settings/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

namespace ampora {
namespace {

const QString kPageName = QStringLiteral("battery-report.html");

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    throw PlatformError(what + u' ' + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason);
}

} // namespace

QString defaultReportFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("ampora"));
}

QString storeReportPage(const QString& folder, const QString& html)
{
    if (folder.isEmpty()) {
        throw PlatformError(
            QStringLiteral("cannot save the battery report: this system names no cache folder"));
    }
    if (!QDir().mkpath(folder)) {
        const QFileInfo entry(folder);
        fail(QStringLiteral("cannot create the folder"), folder,
             entry.exists() && !entry.isDir() ? QStringLiteral("a file of that name is in the way")
                                              : QStringLiteral("no permission to create it here"));
    }
    // The page names the machine and its batteries' serial numbers: for the owner's eyes only.
    QFile folderEntry(folder);
    if (!folderEntry.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner)) {
        fail(QStringLiteral("cannot make the folder private"), folder, folderEntry.errorString());
    }
    const QString path = QDir(folder).filePath(kPageName);
    writeFileAtomically(path, html.toUtf8());
    return path;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // QSaveFile would follow a link at the path and replace whatever it points at. Refuse a link, dangling
    // or not; the rename below replaces the directory entry itself, so a link planted after this check
    // is replaced, never written through.
    const QFileInfo entry(path);
    if (entry.isSymbolicLink()) {
        fail(QStringLiteral("cannot write"), path,
             QStringLiteral("it is a symbolic link; Ampora does not write through links"));
    }
    if (entry.exists() && !entry.isFile()) {
        fail(QStringLiteral("cannot write"), path, QStringLiteral("it is not an ordinary file"));
    }

    // A new name beside the target, created afresh and flushed to disk before it takes the target's place.
    const QString temporary =
        path + QStringLiteral(".tmp-") + QString::number(QRandomGenerator::global()->generate64(), 36);
    if (const auto failure = vantrel::writeNewFileSynced(temporary, bytes)) {
        QFile::remove(temporary);
        fail(QStringLiteral("cannot write"), path, *failure);
    }
    const auto discard = [&](const QString& reason) {
        QFile::remove(temporary);
        fail(QStringLiteral("cannot write"), path, reason);
    };
    // A replaced file keeps its permissions; a new one has the umask's, as any file the user makes.
    if (entry.exists() && !QFile::setPermissions(temporary, entry.permissions())) {
        discard(QStringLiteral("cannot keep the file's permissions"));
    }
    std::error_code renamed;
    std::filesystem::rename(QFileInfo(temporary).filesystemFilePath(), entry.filesystemFilePath(), renamed);
    if (renamed) {
        discard(QString::fromStdString(renamed.message()));
    }
}

} // namespace ampora
