#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace vantrel {

// The settings file's bytes when it is a regular file of at most maxBytes; nothing when it is missing,
// something else (a FIFO, a device), larger or unreadable. Never waits on a FIFO.
[[nodiscard]] std::optional<QByteArray> readSmallRegularFile(const QString& path, qsizetype maxBytes);

// Writes bytes to a file created afresh at path, never through a link planted there, and flushes them to
// disk; a stale file or link at path is removed first. The reason of a failure, or nothing on success.
[[nodiscard]] std::optional<QString> writeNewFileSynced(const QString& path, const QByteArray& bytes);

// A folder held for one replacement of a file in it. Every process that writes the settings takes the
// folder's lock first, so two writers never work on the one temporary sibling at the same time: without it,
// one could rename the other's half-written file into place.
class LockedFolder {
public:
    enum class Attempt { held, busy, failed };

    // Tries once, without waiting: busy while another process holds the lock.
    explicit LockedFolder(const QString& folder);
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    [[nodiscard]] Attempt attempt() const { return attempt_; }
    // Why the lock could not be tried at all; empty unless the attempt failed.
    [[nodiscard]] const QString& failure() const { return failure_; }

    // Replaces `name` with bytes, through `temporaryName` created afresh (never through a link), flushed and
    // renamed over it. Where the rename is refused, the bytes are written into the file in place, which never
    // removes it first. Only while held. The reason of a failure, or nothing on success.
    [[nodiscard]] std::optional<QString> replaceFile(const QString& name, const QString& temporaryName,
                                                     const QByteArray& bytes) const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    Attempt attempt_ = Attempt::failed;
    QString failure_;
};

} // namespace vantrel
