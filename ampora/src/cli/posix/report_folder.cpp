/*
 * Lists and opens what lies in a folder through an open descriptor instead of a path, so the names
 * keep meaning entries of that same folder even if its path is renamed meanwhile.
 * openArgumentFolder() starts from a path. From there names() lists the entries, kind() tells what
 * one is, and openFolder() and openFile() open it relative to fd_.
 */
#include "cli/report_folder.h"

#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ampora::cli {
namespace {

[[nodiscard]] QString systemError(int code)
{
    return qt_error_string(code);
}

class PosixFolder final : public ReportFolder {
public:
    // Takes over the descriptor and closes it in the destructor. A copy would close the same
    // number twice, hence the deleted copies.
    explicit PosixFolder(int fd) : fd_(fd) {}
    ~PosixFolder() override { ::close(fd_); }
    PosixFolder(const PosixFolder&) = delete;
    PosixFolder& operator=(const PosixFolder&) = delete;

    std::variant<std::vector<std::string>, QString> names(std::size_t budget) override
    {
        // The listing gets a descriptor of its own: closedir() closes it, and fd_ stays for the entries.
        const int listed = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listed < 0) {
            return systemError(errno);
        }
        DIR* dir = ::fdopendir(listed);
        if (dir == nullptr) {
            // Saved first, because close() may change errno.
            const int code = errno;
            ::close(listed);
            return systemError(code);
        }
        std::vector<std::string> out;
        std::size_t used = 0;
        // readdir() returns null both at the end and on failure, and only errno tells them apart.
        // It must therefore be 0 before each call, also after a skipped entry.
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name(entry->d_name);
            if (name == "." || name == "..") {
                errno = 0;
                continue;
            }
            // The budget is in bytes and counts the string object as well: where that takes 32,
            // "a.xml" uses 37. Going over it fails the whole listing rather than returning part of
            // it.
            used += name.size() + sizeof(std::string);
            if (used > budget) {
                ::closedir(dir);
                return QStringLiteral("too many entries");
            }
            out.emplace_back(name);
            errno = 0;
        }
        const int code = errno;
        ::closedir(dir);
        if (code != 0) {
            return systemError(code);
        }
        return out;
    }

    EntryKind kind(const std::string& name) override
    {
        struct stat st {};
        if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            return EntryKind::gone;
        }
        if (S_ISLNK(st.st_mode)) {
            // Looks again, this time through the link, and overwrites st. A link to a regular file
            // thus falls through to the checks below and counts as a file.
            if (::fstatat(fd_, name.c_str(), &st, 0) != 0) {
                // ENOENT means that the target is missing, ELOOP that the links run in a circle.
                return errno == ENOENT || errno == ELOOP ? EntryKind::brokenLink : EntryKind::gone;
            }
            if (S_ISDIR(st.st_mode)) {
                return EntryKind::linkToFolder;
            }
        }
        if (S_ISDIR(st.st_mode)) {
            return EntryKind::folder;
        }
        return S_ISREG(st.st_mode) ? EntryKind::file : EntryKind::special;
    }

    std::variant<std::unique_ptr<ReportFolder>, QString> openFolder(const std::string& name) override
    {
        // O_NOFOLLOW makes the open fail if a link has taken the folder's place since kind()
        // looked.
        const int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            return systemError(errno);
        }
        return std::make_unique<PosixFolder>(fd);
    }

    std::variant<std::unique_ptr<QIODevice>, QString> openFile(const std::string& name) override
    {
        // Non-blocking, so that a FIFO put in the file's place since it was looked at cannot hold the open.
        const int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            return systemError(errno);
        }
        struct stat st {};
        // Asks the open descriptor, not the name, so what is checked is what will be read.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return QStringLiteral("not a regular file");
        }
        auto file = std::make_unique<QFile>();
        // Once this succeeds the QFile closes the descriptor; until then it is closed by hand.
        if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return file->errorString();
        }
        return std::unique_ptr<QIODevice>(std::move(file));
    }

private:
    int fd_;
};

} // namespace

// Null with `error` untouched means that the path is not a folder or cannot be looked up; null
// with `error` set means a folder that would not open. A link to a folder is followed here, unlike
// in openFolder().
std::unique_ptr<ReportFolder> openArgumentFolder(const QString& path, QString& error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return nullptr;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = systemError(errno);
        return nullptr;
    }
    return std::make_unique<PosixFolder>(fd);
}

} // namespace ampora::cli
