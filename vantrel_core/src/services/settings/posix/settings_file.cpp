#include "services/settings/settings_file.h"

#include "platform/posix/unique_fd.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vantrel {
namespace {

using Fd = UniqueFd;

[[nodiscard]] QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

[[nodiscard]] std::optional<QString> writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return lastError();
        }
        written += n;
    }
    return std::nullopt;
}

// For a target that cannot be renamed over (a file bind-mounted into place, say): its content is replaced
// through the file itself, which is never removed first, so a failure here leaves it where it was.
[[nodiscard]] std::optional<QString> rewriteInPlace(int folder, const char* name, const QByteArray& bytes)
{
    const Fd fd(::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
        return lastError();
    }
    if (!S_ISREG(st.st_mode)) {
        return QStringLiteral("not an ordinary file");
    }
    if (const auto failure = writeAll(fd.get(), bytes)) {
        return failure;
    }
    if (::ftruncate(fd.get(), bytes.size()) != 0 || ::fsync(fd.get()) != 0) {
        return lastError();
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> readSmallRegularFile(const QString& path, qsizetype maxBytes)
{
    // O_NONBLOCK: a FIFO planted as the file must not make start-up wait for a writer.
    const Fd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        return std::nullopt;
    }
    // The file may grow after fstat: readAtMost notices.
    return readAtMost(fd.get(), maxBytes);
}

std::optional<QString> writeNewFileSynced(const QString& path, const QByteArray& bytes)
{
    const QByteArray native = QFile::encodeName(path);
    // unlink removes a link itself, never its target.
    if (::unlink(native.constData()) != 0 && errno != ENOENT) {
        return lastError();
    }
    // O_EXCL | O_NOFOLLOW: a link planted between the unlink and the open makes the open fail.
    Fd fd(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd.valid()) {
        return lastError();
    }
    if (const auto failure = writeAll(fd.get(), bytes)) {
        return failure;
    }
    if (::fsync(fd.get()) != 0 || !fd.close()) {
        return lastError();
    }
    return std::nullopt;
}

struct LockedFolder::Handle {
    Fd folder;
};

LockedFolder::LockedFolder(const QString& folder)
{
    Fd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) {
        failure_ = lastError();
        return;
    }
    // The lock belongs to this open folder: it goes when the descriptor closes or the process dies, so a
    // writer killed mid-write never leaves it behind.
    int locked = 0;
    do {
        locked = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno == EWOULDBLOCK) {
            attempt_ = Attempt::busy;
            return;
        }
        // A file system without locks (some FUSE mounts; NFS refuses an exclusive lock on a folder opened
        // for reading): a lone writer is still safe, so write without one rather than never.
        if (errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS && errno != EBADF) {
            failure_ = lastError();
            return;
        }
    }
    handle_ = std::make_unique<Handle>();
    handle_->folder.reset(fd.release());
    attempt_ = Attempt::held;
}

LockedFolder::~LockedFolder() = default;

std::optional<QString> LockedFolder::replaceFile(const QString& name, const QString& temporaryName,
                                                 const QByteArray& bytes) const
{
    if (attempt_ != Attempt::held) {
        return QStringLiteral("the folder is not locked");
    }
    // Every step names its file relative to the one folder that is locked, so a folder renamed or replaced
    // by a link meanwhile cannot send the write elsewhere.
    const int folder = handle_->folder.get();
    const QByteArray target = QFile::encodeName(name);
    const QByteArray temporary = QFile::encodeName(temporaryName);

    // unlinkat removes a link itself, never its target.
    if (::unlinkat(folder, temporary.constData(), 0) != 0 && errno != ENOENT) {
        return lastError();
    }
    // O_EXCL | O_NOFOLLOW: whatever appears at the name meanwhile makes the open fail.
    Fd fd(::openat(folder, temporary.constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd.valid()) {
        return lastError();
    }
    const auto discard = [&](const QString& reason) {
        // A full disk should not stay full of our half-written file.
        ::unlinkat(folder, temporary.constData(), 0);
        return reason;
    };
    if (const auto failure = writeAll(fd.get(), bytes)) {
        return discard(*failure);
    }
    if (::fsync(fd.get()) != 0 || !fd.close()) {
        return discard(lastError());
    }
    if (::renameat(folder, temporary.constData(), folder, target.constData()) != 0) {
        const QString refused = lastError();
        if (rewriteInPlace(folder, target.constData(), bytes)) {
            return discard(refused);
        }
        ::unlinkat(folder, temporary.constData(), 0);
        return std::nullopt;
    }
    // The rename itself reaches the disk only with the folder; a file system that cannot flush a folder
    // says EINVAL, and the file's own data is already safe.
    if (::fsync(folder) != 0 && errno != EINVAL) {
        return lastError();
    }
    return std::nullopt;
}

} // namespace vantrel
