/*
 * Does the log's reading and locked appending with Win32 handles. Both ways in open the path
 * without following a link and then check the handle itself. The constructor makes the folder,
 * opens and checks the file, then waits for the lock, which stays until the handle closes. Reading
 * turns a failure into an empty or shorter tail, while recording throws PlatformError.
 */
#include "logic/history/history_file.h"

#include "logic/models/report_errors.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <windows.h>

namespace ampora {
namespace {

constexpr int kLockWaitMs = 5000;
// As each round adds 10, 500 sleeps pass before the wait counts as 5000 ms.
constexpr int kLockPollMs = 10;

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    throw PlatformError(what + u' ' + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason);
}

[[nodiscard]] QString lastError()
{
    // GetLastError gives the thread's latest code, so this must run before another Windows call
    // replaces it.
    return QStringLiteral("Windows error %1").arg(::GetLastError());
}

// Owns one handle, with INVALID_HANDLE_VALUE for none, so a second reset does nothing. A copy
// would close the same handle twice.
struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Handle() { reset(); }
    void reset()
    {
        if (h != INVALID_HANDLE_VALUE) {
            ::CloseHandle(h);
            h = INVALID_HANDLE_VALUE;
        }
    }
};

// A reparse point (a symbolic link or a junction) is opened as itself, then refused.
[[nodiscard]] HANDLE openNoFollow(const QString& path, DWORD access, DWORD creation, DWORD flags)
{
    // Sharing for writing lets a second recorder open the log and wait at the lock, instead of
    // failing here. Without FILE_SHARE_DELETE, the file cannot be deleted or renamed while it is
    // open.
    return ::CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), access,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, creation,
                         flags | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

[[nodiscard]] FileTail readTail(HANDLE h, qsizetype maxBytes)
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(h, &size)) {
        return {};
    }
    // A file of 300 bytes with a limit of 100 starts at 200 and is cut; at 100 bytes or fewer it
    // is read whole.
    const qint64 start = size.QuadPart > maxBytes ? size.QuadPart - maxBytes : 0;
    FileTail tail{QByteArray(static_cast<qsizetype>(size.QuadPart - start), Qt::Uninitialized), start > 0};
    qsizetype have = 0;
    while (have < tail.bytes.size()) {
        OVERLAPPED at{};
        // The 64-bit position goes in as two halves: 5 GiB is 0x140000000, so Offset is 0x40000000
        // and OffsetHigh is 1.
        at.Offset = static_cast<DWORD>((start + have) & 0xFFFFFFFF);
        at.OffsetHigh = static_cast<DWORD>((start + have) >> 32);
        DWORD n = 0;
        if (!::ReadFile(h, tail.bytes.data() + have, static_cast<DWORD>(tail.bytes.size() - have), &n, &at) ||
            n == 0) {
            break;
        }
        have += n;
    }
    // Drops the uninitialized rest when the loop ended early.
    tail.bytes.truncate(have);
    return tail;
}

// The type test rules out pipes and consoles. As links are opened as themselves, their reparse
// attribute shows here. A link count other than 1 means a hard link, refused for reading as well
// as for recording.
[[nodiscard]] bool isRegularFile(HANDLE h)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileType(h) == FILE_TYPE_DISK && ::GetFileInformationByHandle(h, &info) &&
           (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0 &&
           info.nNumberOfLinks == 1;
}

} // namespace

QString historyStateFolder()
{
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    // A relative value would make the log's place depend on the working directory, so it counts as
    // none.
    return local.isEmpty() || !QDir::isAbsolutePath(local)
               ? QString()
               : QDir(local).filePath(QStringLiteral("Vantrel/ampora"));
}

FileTail readFileTail(const QString& path, qsizetype maxBytes)
{
    // OPEN_EXISTING: reading a log that is not there does not create it.
    Handle file{openNoFollow(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL)};
    if (file.h == INVALID_HANDLE_VALUE || !isRegularFile(file.h)) {
        return {};
    }
    return readTail(file.h, maxBytes);
}

struct HistoryLogFile::State {
    Handle file;
    QString path;
};

HistoryLogFile::HistoryLogFile(const QString& path) : state_(std::make_unique<State>())
{
    state_->path = path;
    const QString folder = QFileInfo(path).absolutePath();
    // The whole chain is made in one call, as no special mode is set on the last folder.
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("cannot create the folder"), folder,
             QStringLiteral("no permission to create it here"));
    }
    // Asked after mkpath, which also succeeds for a folder that already exists. The attributes are
    // those of a link itself, not of its target.
    const DWORD folderAttributes =
        ::GetFileAttributesW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(folder).utf16()));
    if (folderAttributes == INVALID_FILE_ATTRIBUTES ||
        (folderAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        fail(QStringLiteral("cannot open the folder"), folder, QStringLiteral("it is a link or unreadable"));
    }
    // %LOCALAPPDATA% is the user's own already.
    state_->file.h = openNoFollow(path, FILE_READ_DATA | FILE_APPEND_DATA | SYNCHRONIZE, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL);
    if (state_->file.h == INVALID_HANDLE_VALUE) {
        fail(QStringLiteral("cannot open"), path, lastError());
    }
    if (!isRegularFile(state_->file.h)) {
        fail(QStringLiteral("cannot record in"), path,
             QStringLiteral("it is a link or not an ordinary file; Ampora does not write through links"));
    }
    for (int waited = 0;; waited += kLockPollMs) {
        // A zero offset with both length halves at their maximum covers bytes beyond the present
        // end too, so the lines still to be appended are locked as well.
        OVERLAPPED whole{};
        if (::LockFileEx(state_->file.h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                         MAXDWORD, &whole)) {
            break;
        }
        if (waited >= kLockWaitMs) {
            fail(QStringLiteral("cannot lock"), path, QStringLiteral("another process holds it"));
        }
        QThread::msleep(kLockPollMs);
    }
}

// State is complete only in this source, so the destructor cannot be defaulted in the header.
HistoryLogFile::~HistoryLogFile() = default;

FileTail HistoryLogFile::tail(qsizetype maxBytes) const
{
    // Windows enforces the lock against other handles, so the reading has to use the one that
    // holds it.
    return readTail(state_->file.h, maxBytes);
}

void HistoryLogFile::append(const QByteArray& bytes)
{
    // Opened with FILE_APPEND_DATA only, every write lands at the end, as O_APPEND does.
    DWORD written = 0;
    // The line goes out in one call, and a short count is treated as a failure rather than
    // continued.
    if (!::WriteFile(state_->file.h, bytes.constData(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) ||
        written != static_cast<DWORD>(bytes.size())) {
        fail(QStringLiteral("cannot write"), state_->path, lastError());
    }
}

void HistoryLogFile::close()
{
    // The handle is taken out of State first, so that the destructor does not close it again, even
    // when this throws.
    const HANDLE h = std::exchange(state_->file.h, INVALID_HANDLE_VALUE);
    if (!::CloseHandle(h)) {
        fail(QStringLiteral("cannot write"), state_->path, lastError());
    }
}

} // namespace ampora
