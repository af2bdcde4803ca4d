#pragma once

#include "logic/models/read_failure.h"

#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ampora::reports {

// What a folder entry is, looked at without following it, except that a link to a file counts as the file.
enum class EntryKind {
    file,
    folder,
    linkToFolder, // never followed: it may loop, or lead out of the folder that was named
    brokenLink,
    linkLoop, // a link that leads back to itself, directly or through others
    special,  // a FIFO, device or socket: never opened, it could block
    gone,     // vanished or unreadable since it was listed
};

// One open folder of a walk: its entries are opened relative to it, never by a path that a link could
// redirect on the way. Names are the file system's own bytes (UTF-8 on Windows).
class ReportFolder {
public:
    virtual ~ReportFolder() = default;

    // Every entry's name but "." and "..", unsorted; the reason when the folder cannot be listed, or when its
    // names take more than `budget` bytes.
    [[nodiscard]] virtual std::variant<std::vector<std::string>, ReadFailure> names(std::size_t budget) = 0;
    [[nodiscard]] virtual EntryKind kind(const std::string& name) = 0;
    // A sub-folder that is a folder itself, not a link to one; the reason when it cannot be opened.
    [[nodiscard]] virtual std::variant<std::unique_ptr<ReportFolder>, ReadFailure>
    openFolder(const std::string& name) = 0;
    // A regular file (through a link to one inside the folder named on the command line) opened for
    // reading; the reason when it cannot be, when it turns out to be anything else by the time it is opened,
    // or when a link leads out of that folder.
    [[nodiscard]] virtual std::variant<std::unique_ptr<QIODevice>, ReadFailure>
    openFile(const std::string& name) = 0;
};

// A folder named on the command line, where a link is followed as the user named it; nothing when `path`
// names no folder (a file, or nothing at all).
[[nodiscard]] std::unique_ptr<ReportFolder> openArgumentFolder(const QString& path,
                                                               std::optional<ReadFailure>& error);

} // namespace ampora::reports
