/*
 * Reads a small file whole and replaces one durably, with Qt for the file work and Win32 for the
 * flush and the rename. The LockedFolder constructor tries the folder's lock once; only when it is
 * held does replaceFile write the temporary sibling, move it over the target, and fall back to
 * rewriteInPlace if the move is refused. The writing functions return the reason of a failure, so
 * an empty optional means success there, while from the reading function it means there is nothing
 * usable.
 */
#include "services/settings/settings_file.h"

#include "services/settings/win32/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <io.h>
#include <string>
#include <windows.h>

namespace vantrel {
namespace {

[[nodiscard]] std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// For a target that cannot be renamed over: its content is replaced through the file itself, which is never
// removed first, so a failure here leaves it where it was.
[[nodiscard]] std::optional<QString> rewriteInPlace(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile()) {
        return QStringLiteral("not an ordinary file");
    }
    QFile file(path);
    // ReadWrite, because WriteOnly alone would empty the file on opening. The new bytes go over
    // the old from the start and resize then cuts the tail: 10 bytes written over 25 leave the old
    // bytes 10 to 24 until the cut.
    if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size() || !file.resize(bytes.size()) ||
        !file.flush()) {
        return file.errorString();
    }
    // flush only hands Qt's buffer to the system; _commit, which needs the file still open, sends
    // it on to the disk.
    if (::_commit(file.handle()) != 0) {
        return QStringLiteral("cannot flush to disk");
    }
    file.close();
    return std::nullopt;
}

} // namespace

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
    // Asks for one byte past the limit so that growth since the size check shows: with maxBytes
    // 100, a file that is now 150 long gives 101 bytes and is refused.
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

struct LockedFolder::Handle {
    explicit Handle(const QString& path) : lock(nativePath(path)), folder(path) {}

    win32::FolderLock lock;
    QString folder;
};

LockedFolder::LockedFolder(const QString& folder)
{
    // Unless it is moved into handle_ below, this handle dies with the constructor, and its lock
    // object with it.
    auto handle = std::make_unique<Handle>(folder);
    switch (handle->lock.state()) {
    case win32::FolderLock::State::held:
        handle_ = std::move(handle);
        attempt_ = Attempt::held;
        break;
    case win32::FolderLock::State::busy:
        attempt_ = Attempt::busy;
        break;
    case win32::FolderLock::State::failed:
        failure_ = qt_error_string(static_cast<int>(handle->lock.error()));
        break;
    }
}

LockedFolder::~LockedFolder() = default;

std::optional<QString> LockedFolder::replaceFile(const QString& name, const QString& temporaryName,
                                                 const QByteArray& bytes) const
{
    if (attempt_ != Attempt::held) {
        return QStringLiteral("the folder is not locked");
    }
    const QString target = handle_->folder + u'/' + name;
    const QString temporary = handle_->folder + u'/' + temporaryName;
    if (const auto failure = writeNewFileSynced(temporary, bytes)) {
        // The file was closed when writeNewFileSynced returned, so an unfinished sibling can be
        // deleted here.
        QFile::remove(temporary);
        return failure;
    }
    // Replaces the entry itself (a link planted there, not what it points at) in one step.
    if (!::MoveFileExW(nativePath(temporary).c_str(), nativePath(target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Read before the fallback's own calls can overwrite the thread's last error; the caller
        // gets this reason if both ways fail.
        const QString refused = qt_error_string(static_cast<int>(::GetLastError()));
        const auto failure = rewriteInPlace(target, bytes);
        QFile::remove(temporary);
        if (failure) {
            return refused;
        }
    }
    return std::nullopt;
}

} // namespace vantrel
