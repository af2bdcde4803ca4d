#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace ampora {

// The platform side of the capacity log: where it lives, and the file held for one recording.

// The per-user state folder Ampora's log goes in; empty when the system names none.
[[nodiscard]] QString historyStateFolder();

// Bytes from the end of a file: `cut` when the file holds more before them.
struct FileTail {
    QByteArray bytes;
    bool cut = false;
};

// At most maxBytes from the end of the regular file at path, never through a link or from a FIFO; nothing
// when it is missing or unreadable.
[[nodiscard]] FileTail readFileTail(const QString& path, qsizetype maxBytes);

// The log opened for appending and locked against other recorders until it goes, so that reading what
// is there and adding to it is one step. Creates the folder (owner only) and the file (owner only) as
// needed; a link, a hard-linked or foreign file, or anything but a regular file at the path is refused.
class HistoryLogFile {
public:
    // Throws PlatformError with the reason.
    explicit HistoryLogFile(const QString& path);
    ~HistoryLogFile();
    HistoryLogFile(const HistoryLogFile&) = delete;
    HistoryLogFile& operator=(const HistoryLogFile&) = delete;

    [[nodiscard]] FileTail tail(qsizetype maxBytes) const;
    // One write for the bytes, so that a crash cuts at most this line; throws PlatformError.
    void append(const QByteArray& bytes);
    // Closes now, so that an error reported only at close is not taken for success; throws PlatformError.
    void close();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace ampora
