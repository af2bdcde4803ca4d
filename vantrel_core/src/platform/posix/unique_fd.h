#pragma once

#include <QByteArray>
#include <optional>
#include <utility>

namespace vantrel {

// Owns one file descriptor and closes it when it goes.
class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    ~UniqueFd() { reset(-1); }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    void reset(int fd);
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] int release() { return std::exchange(fd_, -1); }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Closes now, so that a failing close (NFS reports write errors there) is seen.
    [[nodiscard]] bool close();

private:
    int fd_;
};

// Everything `fd` gives until its end, when that is at most maxBytes; nothing on a read error or when there
// is more. Reads one byte past the limit, so a file that grows after a size check is still caught.
[[nodiscard]] std::optional<QByteArray> readAtMost(int fd, qsizetype maxBytes);

} // namespace vantrel
