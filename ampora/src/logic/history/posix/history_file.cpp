/*
 * Finds the state folder, reads the end of a log file and appends to it through POSIX descriptors.
 * Building a HistoryLogFile goes in a fixed order: create and open the folder, open the file
 * relative to that descriptor, check what was opened, then take an exclusive lock. tail and append
 * work on that one locked descriptor, and close reports an error that shows up late. readFileTail
 * opens the path on its own without the lock and answers failure with an empty result, while the
 * writing side throws PlatformError.
 */
#include "logic/history/history_file.h"

#include "logic/models/report_errors.h"
#include "platform/posix/unique_fd.h"
#include "platform/xdg_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ampora {
namespace {

using vantrel::UniqueFd;

// Another recorder holds the lock for the time of one small append; longer means something is wrong.
constexpr int kLockWaitMs = 5000;
constexpr int kLockPollMs = 10;

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    throw PlatformError(what + u' ' + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason);
}

// Reads errno, so it has to run before another call can overwrite the value the failed one left.
[[nodiscard]] QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Whoever can write the log can forge the history: only its owner, and no other name for the file.
void makePrivate(int fd, const struct stat& st, mode_t mode, const QString& path)
{
    if (st.st_uid != ::geteuid()) {
        fail(QStringLiteral("cannot record in"), path, QStringLiteral("it belongs to another user"));
    }
    // The mask takes in the setuid, setgid and sticky bits as well as the permissions, so a stray
    // one of those is cleared too. A mode that already matches costs no fchmod.
    if ((st.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0) {
        fail(QStringLiteral("cannot make private"), path, lastError());
    }
}

[[nodiscard]] FileTail readTail(int fd, qsizetype maxBytes)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return {};
    }
    // With 1000 bytes in the file and a maxBytes of 300, reading starts at 700 and the tail is
    // marked as cut, so its first line may be incomplete.
    const off_t start = st.st_size > maxBytes ? st.st_size - maxBytes : 0;
    FileTail tail{QByteArray(static_cast<qsizetype>(st.st_size - start), Qt::Uninitialized), start > 0};
    qsizetype have = 0;
    // pread may return less than asked, so the loop goes on from `have` until the buffer is full.
    // It leaves the descriptor's own offset alone.
    while (have < tail.bytes.size()) {
        const ssize_t n = ::pread(fd, tail.bytes.data() + have,
                                  static_cast<std::size_t>(tail.bytes.size() - have), start + have);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break; // shrunk meanwhile, or unreadable: what was read is all there is
        }
        have += n;
    }
    // The buffer was allocated uninitialized; this drops the part that no read filled.
    tail.bytes.truncate(have);
    return tail;
}

} // namespace

QString historyStateFolder()
{
    const QString state = vantrel::xdgBaseFolder("XDG_STATE_HOME", u".local/state");
    return state.isEmpty() ? QString() : QDir(state).filePath(QStringLiteral("ampora"));
}

FileTail readFileTail(const QString& path, qsizetype maxBytes)
{
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer. The S_ISREG test
    // below then turns away whatever is not a regular file.
    const UniqueFd fd(::open(QFile::encodeName(path).constData(),
                             O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return {};
    }
    return readTail(fd.get(), maxBytes);
}

struct HistoryLogFile::State {
    UniqueFd fd;
    QString path;
};

HistoryLogFile::HistoryLogFile(const QString& path) : state_(std::make_unique<State>())
{
    state_->path = path;
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QByteArray nativeFolder = QFile::encodeName(folder);
    const QString parent = QFileInfo(folder).absolutePath();
    // Only the parent goes through mkpath; the last folder is left to mkdir, which can give it
    // mode 0700 from the start.
    if (!QDir().mkpath(parent)) {
        fail(QStringLiteral("cannot create the folder"), parent,
             QFileInfo(parent).exists()
                 ? QStringLiteral("a file of that name is in the way")
                 : QStringLiteral("something on the way is not a folder, or not writable"));
    }
    // EEXIST also comes back for a file or a link of that name; the open with O_DIRECTORY and
    // O_NOFOLLOW below tells those apart from a folder.
    if (::mkdir(nativeFolder.constData(), 0700) != 0 && errno != EEXIST) {
        fail(QStringLiteral("cannot create the folder"), folder, lastError());
    }
    // O_NOFOLLOW on the folder too: a link planted in its place would lead the log anywhere.
    const UniqueFd dir(::open(nativeFolder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!dir.valid()) {
        fail(QStringLiteral("cannot open the folder"), folder,
             errno == ELOOP || errno == ENOTDIR ? QStringLiteral("it is a symbolic link or not a folder")
                                                : lastError());
    }
    if (::fstat(dir.get(), &st) != 0) {
        fail(QStringLiteral("cannot open the folder"), folder, lastError());
    }
    // A folder that was there before keeps its old mode through mkdir, so the mode is set here as
    // well.
    makePrivate(dir.get(), st, 0700, folder);

    // O_NONBLOCK: a FIFO planted as the log must not hold the recorder; it is refused below.
    state_->fd.reset(::openat(dir.get(), QFile::encodeName(info.fileName()).constData(),
                              O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                              0600));
    if (!state_->fd.valid()) {
        fail(QStringLiteral("cannot open"), path,
             errno == ELOOP ? QStringLiteral("it is a symbolic link; Ampora does not write through links")
                            : lastError());
    }
    const int fd = state_->fd.get();
    // The checks ask the descriptor, not the path, so they hold for the very file that will be
    // written.
    if (::fstat(fd, &st) != 0) {
        fail(QStringLiteral("cannot open"), path, lastError());
    }
    if (!S_ISREG(st.st_mode)) {
        fail(QStringLiteral("cannot record in"), path, QStringLiteral("it is not an ordinary file"));
    }
    // Tested before makePrivate, so that a file reachable under another name is refused before its
    // mode is changed.
    if (st.st_nlink != 1) {
        fail(QStringLiteral("cannot record in"), path,
             QStringLiteral("it has another name too (a hard link); Ampora does not write through links"));
    }
    makePrivate(fd, st, 0600, path);

    // Polling with LOCK_NB bounds the wait, which a plain LOCK_EX would not. `waited` counts the
    // sleeps asked for: after 500 sleeps of 10 ms it reaches 5000, and one more failed try gives
    // up.
    for (int waited = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; waited += kLockPollMs) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            fail(QStringLiteral("cannot lock"), path, lastError());
        }
        if (waited >= kLockWaitMs) {
            fail(QStringLiteral("cannot lock"), path, QStringLiteral("another process holds it"));
        }
        QThread::msleep(kLockPollMs);
    }
}

// Defined here because destroying the unique_ptr needs State to be a complete type.
HistoryLogFile::~HistoryLogFile() = default;

FileTail HistoryLogFile::tail(qsizetype maxBytes) const
{
    return readTail(state_->fd.get(), maxBytes);
}

void HistoryLogFile::append(const QByteArray& bytes)
{
    qsizetype written = 0;
    // A write may take only part of the bytes, so the rest follows in further calls. If one of
    // those fails, the part already written stays in the file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(state_->fd.get(), bytes.constData() + written,
                                  static_cast<std::size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write of 0 counts as a failure; otherwise the loop would never end.
        if (n <= 0) {
            fail(QStringLiteral("cannot write"), state_->path,
                 n < 0 ? lastError() : QStringLiteral("no space"));
        }
        written += n;
    }
}

// Some file systems report a failed write only at close, so callers that need to know must call
// this rather than rely on the destructor, which has no way to tell them.
void HistoryLogFile::close()
{
    if (!state_->fd.close()) {
        fail(QStringLiteral("cannot write"), state_->path, lastError());
    }
}

} // namespace ampora
