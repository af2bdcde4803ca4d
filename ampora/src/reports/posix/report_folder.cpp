#include "reports/report_folder.h"

#include <QFile>
#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ampora::reports {
namespace {

[[nodiscard]] ReadFailure systemError(int code)
{
    return ReadFailure::of(ReadFailure::Kind::unreadable, qt_error_string(code));
}

// Where an open file really is: the kernel's own name for its descriptor; nothing without /proc.
[[nodiscard]] std::optional<std::string> realPathOf(int fd)
{
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::array<char, 4096> buffer{};
    const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) {
        return std::nullopt;
    }
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

class PosixFolder final : public ReportFolder {
public:
    // `root` is the real path of the folder named on the command line, which no link may lead out of.
    PosixFolder(int fd, std::shared_ptr<const std::string> root) : fd_(fd), root_(std::move(root)) {}
    ~PosixFolder() override { ::close(fd_); }
    PosixFolder(const PosixFolder&) = delete;
    PosixFolder& operator=(const PosixFolder&) = delete;

    std::variant<std::vector<std::string>, ReadFailure> names(std::size_t budget) override
    {
        // The listing gets a descriptor of its own: closedir() closes it, and fd_ stays for the entries.
        const int listed = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listed < 0) {
            return systemError(errno);
        }
        DIR* dir = ::fdopendir(listed);
        if (dir == nullptr) {
            const int code = errno;
            ::close(listed);
            return systemError(code);
        }
        std::vector<std::string> out;
        std::size_t used = 0;
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name(entry->d_name);
            if (name == "." || name == "..") {
                errno = 0;
                continue;
            }
            used += name.size() + sizeof(std::string);
            if (used > budget) {
                ::closedir(dir);
                return ReadFailure::of(ReadFailure::Kind::tooManyEntries);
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
            if (::fstatat(fd_, name.c_str(), &st, 0) != 0) {
                return errno == ELOOP    ? EntryKind::linkLoop
                       : errno == ENOENT ? EntryKind::brokenLink
                                         : EntryKind::gone;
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

    std::variant<std::unique_ptr<ReportFolder>, ReadFailure> openFolder(const std::string& name) override
    {
        const int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            return systemError(errno);
        }
        return std::make_unique<PosixFolder>(fd, root_);
    }

    std::variant<std::unique_ptr<QIODevice>, ReadFailure> openFile(const std::string& name) override
    {
        // Non-blocking, so that a FIFO put in the file's place since it was looked at cannot hold the open.
        const int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            return systemError(errno);
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return ReadFailure::of(ReadFailure::Kind::notAFile);
        }
        // A link is read only where it stays inside the folder that was named; what the file really is
        // decides, not what the link said when it was looked at.
        if (!inside(fd, name)) {
            ::close(fd);
            return ReadFailure::of(ReadFailure::Kind::linkLeadsOut);
        }
        auto file = std::make_unique<QFile>();
        if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return ReadFailure::of(ReadFailure::Kind::unreadable, file->errorString());
        }
        return std::unique_ptr<QIODevice>(std::move(file));
    }

private:
    [[nodiscard]] bool inside(int fd, const std::string& name) const
    {
        if (const std::optional<std::string> real = realPathOf(fd)) {
            return root_->empty() || real->starts_with(*root_ == "/" ? *root_ : *root_ + '/');
        }
        // Without /proc only what is no link here is known to stay inside.
        struct stat st {};
        return ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(st.st_mode);
    }

    int fd_;
    std::shared_ptr<const std::string> root_;
};

} // namespace

std::unique_ptr<ReportFolder> openArgumentFolder(const QString& path, std::optional<ReadFailure>& error)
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
    // Empty when unknown: then nothing is refused for it, as before links were checked.
    return std::make_unique<PosixFolder>(
        fd, std::make_shared<const std::string>(realPathOf(fd).value_or(std::string())));
}

} // namespace ampora::reports
