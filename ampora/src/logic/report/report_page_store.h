#pragma once

#include <QByteArray>
#include <QString>

namespace ampora {

// Where the detailed battery page is kept: "ampora" in the user's cache folder ($XDG_CACHE_HOME or
// ~/.cache), which no other user can read; empty when the system names no such folder.
[[nodiscard]] QString defaultReportFolder();

// Makes the folder if needed, closes it to other users (mode 0700) and replaces the page in it with
// html; returns the page's path. Throws PlatformError when the folder or the page cannot be written.
[[nodiscard]] QString storeReportPage(const QString& folder, const QString& html);

// Replaces a file's content in one step: a reader never sees half of it and a failure keeps the old
// content. Throws PlatformError, also when the path is a symbolic link (it is never written through) or
// names something other than an ordinary file.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace ampora
