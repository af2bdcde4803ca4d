/*
 * Opens, reads and lists files below one root folder, keeping each lookup inside it. The
 * constructor opens the root and settles once whether openat2 or a realpath check does the
 * confining. After that read, list and identity all go through State::open, and then inspect the
 * descriptor they got instead of looking the path up again. Failures travel in errno, which has to
 * be read before another call changes it.
 */
#include "logic/sysfs/sysfs_reader.h"

#include "logic/report/battery_report_service.h"
#include "platform/posix/unique_fd.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace ampora {
namespace {

using Fd = vantrel::UniqueFd;

[[nodiscard]] QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

[[nodiscard]] std::string nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// glibc 2.36 has no wrapper for it.
[[nodiscard]] int openat2(int dirFd, const char* path, int flags)
{
    open_how how{};
    // O_NOCTTY is left out with O_PATH because openat2 refuses that pair with EINVAL, where plain
    // open would ignore the extra flag.
    how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC | ((flags & O_PATH) != 0 ? 0 : O_NOCTTY));
    how.resolve = RESOLVE_IN_ROOT | RESOLVE_NO_MAGICLINKS;
    for (int attempt = 0;; ++attempt) {
        const long fd = ::syscall(SYS_openat2, dirFd, path, &how, sizeof how);
        // EAGAIN: a rename raced the lookup; the kernel asks to try again.
        if (fd >= 0 || errno != EAGAIN || attempt == 8) {
            return static_cast<int>(fd);
        }
    }
}

} // namespace

struct SysfsReader::State {
    Fd root;
    std::string realRoot; // for the path check
    bool kernelConfines = false;

    // Opens `path`, relative to the root, so that no link or ".." leads out of it; -1 with errno otherwise.
    [[nodiscard]] int open(const QString& path, int flags) const
    {
        const std::string relative = nativePath(path);
        if (kernelConfines) {
            return openat2(root.get(), relative.c_str(), flags);
        }
        std::string resolved(PATH_MAX, '\0');
        if (::realpath((realRoot + '/' + relative).c_str(), resolved.data()) == nullptr) {
            return -1;
        }
        // Cuts the buffer at the terminator realpath wrote; with the trailing nulls left in, the
        // comparison with realRoot below could not match.
        resolved.resize(std::strlen(resolved.c_str()));
        // The character after the prefix must be a slash: with root /tmp/sys, the path
        // /tmp/sysfs/x shares the prefix but has 'f' at index 8. A root of "/" needs its own case,
        // since its slash is already part of the prefix.
        const bool inside = realRoot == "/" || resolved == realRoot ||
                            (resolved.starts_with(realRoot) && resolved[realRoot.size()] == '/');
        if (!inside) {
            // realpath succeeded, so errno has to be set by hand. EXDEV makes list report a
            // failure, not a missing folder.
            errno = EXDEV;
            return -1;
        }
        return ::open(resolved.c_str(), flags | O_CLOEXEC | ((flags & O_PATH) != 0 ? 0 : O_NOCTTY));
    }
};

SysfsReader::SysfsReader(const QString& root, SysfsConfinement confinement)
    : state_(std::make_unique<State>())
{
    const std::string path = nativePath(root);
    state_->root.reset(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!state_->root.valid()) {
        throw unreadableAt(root, reason(errno), true);
    }
    std::string resolved(PATH_MAX, '\0');
    if (::realpath(path.c_str(), resolved.data()) == nullptr) {
        throw unreadableAt(root, reason(errno), true);
    }
    // Resolved whatever the confinement asked for, because the path check needs it if the probe
    // below fails. Assigning through c_str drops the unused rest of the buffer.
    state_->realRoot = resolved.c_str();
    if (confinement == SysfsConfinement::kernel) {
        // Kernels before 5.6 answer ENOSYS, some sandboxes EPERM: either way the path check takes over.
        const Fd probe(openat2(state_->root.get(), ".", O_PATH | O_DIRECTORY));
        state_->kernelConfines = probe.valid();
    }
}

SysfsReader::~SysfsReader() = default;

std::optional<QByteArray> SysfsReader::read(const QString& path) const
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const Fd fd(state_->open(path, O_RDONLY | O_NONBLOCK));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    // Sysfs reports every attribute as a page long, so the size tells nothing; a longer value is no sysfs
    // value.
    return vantrel::readAtMost(fd.get(), kMaxValueBytes);
}

SysfsListing SysfsReader::list(const QString& folder) const
{
    SysfsListing listing;
    Fd fd(state_->open(folder, O_RDONLY | O_DIRECTORY));
    if (!fd.valid()) {
        // Only ENOENT counts as missing; a path that exists but is no folder gives ENOTDIR and so
        // a failure text.
        listing.missing = errno == ENOENT;
        if (!listing.missing) {
            listing.failure = reason(errno);
        }
        return listing;
    }
    // The descriptor has one owner at a time: if this fails, fd still closes it; once it succeeds,
    // closedir does, and fd must let go to avoid a second close.
    DIR* dir = ::fdopendir(fd.get());
    if (dir == nullptr) {
        listing.failure = reason(errno);
        return listing;
    }
    (void)fd.release(); // the stream owns it now
    const QString prefix = folder.isEmpty() ? QString() : folder + u'/';
    while (true) {
        // readdir returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared on each round because the calls below may have set it.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno != 0) {
                listing.failure = reason(errno);
            }
            break;
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (name == u'.' || name == QStringLiteral("..")) {
            continue;
        }
        // Tested before adding, so a folder of exactly 1024 entries is not cut; the 1025th sets
        // the flag. Which entries were kept depends on the order readdir gave them.
        if (std::cmp_greater_equal(listing.entries.size(), kMaxFolderEntries)) {
            listing.cut = true;
            break;
        }
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // Where the link leads, resolved inside the tree as every read is.
            const Fd target(state_->open(prefix + name, O_PATH));
            struct stat st {};
            isFolder = target.valid() && ::fstat(target.get(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        listing.entries.push_back(SysfsEntry{name, isFolder});
    }
    ::closedir(dir);
    // Entries come in no set order, so sorting makes results repeatable. The order is by
    // character, which puts BAT10 before BAT2.
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const SysfsEntry& l, const SysfsEntry& r) { return l.name < r.name; });
    return listing;
}

std::optional<QString> SysfsReader::identity(const QString& folder) const
{
    const Fd fd(state_->open(folder, O_PATH | O_DIRECTORY));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
        return std::nullopt;
    }
    // Links are followed on opening, so two links to one folder give the same device and inode
    // pair, such as 22:4711. The colon keeps 1 and 23 distinct from 12 and 3.
    return QString::number(static_cast<qulonglong>(st.st_dev)) + u':' +
           QString::number(static_cast<qulonglong>(st.st_ino));
}

} // namespace ampora
