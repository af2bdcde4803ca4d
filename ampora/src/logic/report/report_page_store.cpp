#include "logic/report/report_page_store.h"

#include "logic/report/battery_report_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("cannot write"), path, file.errorString());
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(QStringLiteral("cannot write"), path, reason);
    }
}

} // namespace ampora
