#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace ampora {

// One entry of a sysfs folder; a link that leads to a folder inside the tree counts as a folder.
struct SysfsEntry {
    QString name;
    bool isFolder = false;
};

// A folder's entries in name order, or why they could not be had.
struct SysfsListing {
    std::vector<SysfsEntry> entries;
    bool missing = false; // the folder does not exist
    bool cut = false;     // the folder holds more than kMaxFolderEntries entries; the rest were not looked at
    QString failure;      // why an existing folder could not be read; empty when it was
};

// How paths are kept inside the root: by the kernel (openat2 with RESOLVE_IN_ROOT, where it exists), or by
// resolving each path and checking that it still starts with the root (the fallback; on Windows always).
enum class SysfsConfinement { kernel, pathCheck };

// Reads a tree laid out like /sys without ever leaving it: every path is resolved inside the root, links
// and ".." included; only regular files of at most a page are read, and nothing waits on a FIFO.
class SysfsReader {
public:
    // A sysfs value is a page at most; a longer file is not one.
    static constexpr qsizetype kMaxValueBytes = 4096;
    // Entries looked at per folder, so a hostile tree of millions costs no more than a real one.
    static constexpr int kMaxFolderEntries = 1024;

    // Throws PlatformError when the root does not exist or is not a folder.
    explicit SysfsReader(const QString& root, SysfsConfinement confinement = SysfsConfinement::kernel);
    ~SysfsReader();
    SysfsReader(const SysfsReader&) = delete;
    SysfsReader& operator=(const SysfsReader&) = delete;

    // The bytes of an attribute, `path` relative to the root; nothing when it is missing, not a regular
    // file, longer than a page or unreadable.
    [[nodiscard]] std::optional<QByteArray> read(const QString& path) const;

    // At most kMaxFolderEntries entries of a folder relative to the root, "." and ".." left out; `cut` says
    // when there were more.
    [[nodiscard]] SysfsListing list(const QString& folder) const;

    // What names a folder on its device, so that one reached through two links is seen once; nothing when
    // it is not a folder inside the tree.
    [[nodiscard]] std::optional<QString> identity(const QString& folder) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace ampora
