/*
 * Swaps a descriptor out of its owner before closing it, and reads input up to a limit.
 */
#include "platform/posix/unique_fd.h"

#include <cerrno>
#include <unistd.h>

namespace vantrel {

void UniqueFd::reset(int fd)
{
    if (const int old = std::exchange(fd_, fd); old >= 0) {
        ::close(old);
    }
}

bool UniqueFd::close()
{
    return ::close(std::exchange(fd_, -1)) == 0;
}

std::optional<QByteArray> readAtMost(int fd, qsizetype maxBytes)
{
    // With maxBytes 4 the buffer holds 5: a 4-byte file passes, a longer one fills it and is
    // refused.
    QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        // Interrupted before any byte arrived: got is unchanged, so retry.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    if (got > maxBytes) {
        return std::nullopt;
    }
    bytes.truncate(got);
    return bytes;
}

} // namespace vantrel
