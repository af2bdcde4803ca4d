#include "services/settings/settings_file.h"

#include "platform/posix/unique_fd.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vantrel {
namespace {

using Fd = UniqueFd;

[[nodiscard]] QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

std::optional<QByteArray> readSmallRegularFile(const QString& path, qsizetype maxBytes)
{
    // O_NONBLOCK: a FIFO planted as the file must not make start-up wait for a writer.
    const Fd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        return std::nullopt;
    }
    // The file may grow after fstat: readAtMost notices.
    return readAtMost(fd.get(), maxBytes);
}

std::optional<QString> writeNewFileSynced(const QString& path, const QByteArray& bytes)
{
    const QByteArray native = QFile::encodeName(path);
    // unlink removes a link itself, never its target.
    if (::unlink(native.constData()) != 0 && errno != ENOENT) {
        return lastError();
    }
    // O_EXCL | O_NOFOLLOW: a link planted between the unlink and the open makes the open fail.
    Fd fd(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd.valid()) {
        return lastError();
    }
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd.get(), bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return lastError();
        }
        written += n;
    }
    if (::fsync(fd.get()) != 0 || !fd.close()) {
        return lastError();
    }
    return std::nullopt;
}

} // namespace vantrel
