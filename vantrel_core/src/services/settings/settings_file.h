#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vantrel {

// The settings file's bytes when it is a regular file of at most maxBytes; nothing when it is missing,
// something else (a FIFO, a device), larger or unreadable. Never waits on a FIFO.
[[nodiscard]] std::optional<QByteArray> readSmallRegularFile(const QString& path, qsizetype maxBytes);

// Writes bytes to a file created afresh at path, never through a link planted there, and flushes them to
// disk; a stale file or link at path is removed first. The reason of a failure, or nothing on success.
[[nodiscard]] std::optional<QString> writeNewFileSynced(const QString& path, const QByteArray& bytes);

} // namespace vantrel
