#include "reports/named_report.h"

#include "reports/read_reasons.h"

#include <QDeadlineTimer>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ampora::reports {
namespace {

[[nodiscard]] QString systemWords(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

[[nodiscard]] ReadFailure systemError(int code)
{
    return ReadFailure::of(ReadFailure::Kind::unreadable, systemWords(code));
}

// A pipe or terminal read in blocking steps, each waiting only as long as the whole read has left.
class TimedStream final : public QIODevice {
public:
    TimedStream(int fd, bool owned, std::chrono::milliseconds limit)
        : fd_(fd), owned_(owned), deadline_(limit), limit_(limit)
    {}
    ~TimedStream() override
    {
        if (owned_) {
            ::close(fd_);
        }
    }
    TimedStream(const TimedStream&) = delete;
    TimedStream& operator=(const TimedStream&) = delete;

    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] bool timedOut() const { return timedOut_; }
    [[nodiscard]] ReadFailure timeout() const
    {
        ReadFailure failure = ReadFailure::of(ReadFailure::Kind::streamTimeout);
        failure.limit = std::chrono::duration_cast<std::chrono::seconds>(limit_).count();
        return failure;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        while (true) {
            pollfd ready{fd_, POLLIN, 0};
            const int waited = ::poll(&ready, 1, static_cast<int>(deadline_.remainingTime()));
            if (waited < 0 && errno == EINTR) {
                continue;
            }
            if (waited < 0) {
                setErrorString(systemWords(errno));
                return -1;
            }
            if (waited == 0) {
                timedOut_ = true;
                setErrorString(readFailureText(timeout(), cliStringsEn));
                return -1;
            }
            const ssize_t n = ::read(fd_, data, static_cast<std::size_t>(maxSize));
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;
            }
            if (n < 0) {
                setErrorString(systemWords(errno));
                return -1;
            }
            return n;
        }
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int fd_;
    bool owned_;
    QDeadlineTimer deadline_;
    std::chrono::milliseconds limit_;
    bool timedOut_ = false;
};

// True for a pipe with no name in the file system, as a shell makes for `<(…)` or a `|`.
[[nodiscard]] bool anonymousPipe(int fd)
{
    std::array<char, 64> target{};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size() - 1);
    return n > 0 && std::string_view(target.data(), static_cast<std::size_t>(n)).starts_with("pipe:");
}

// Regular files as they are; pipes and terminals within the limit. `st` is what fstat says of fd, which is
// closed with the device when `owned`.
[[nodiscard]] OpenedReport deviceFor(int fd, bool owned, const struct stat& st,
                                     std::chrono::milliseconds limit)
{
    if (S_ISREG(st.st_mode)) {
        auto file = std::make_unique<QFile>();
        if (!file->open(fd, QIODevice::ReadOnly,
                        owned ? QFileDevice::AutoCloseHandle : QFileDevice::DontCloseHandle)) {
            if (owned) {
                ::close(fd);
            }
            return ReadFailure::of(ReadFailure::Kind::unreadable, file->errorString());
        }
        return std::unique_ptr<QIODevice>(std::move(file));
    }
    // Blocking reads from here on: the poll before each one is what waits, and only within the limit.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK) != 0) {
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    auto stream = std::make_unique<TimedStream>(fd, owned, limit);
    (void)stream->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return std::unique_ptr<QIODevice>(std::move(stream));
}

} // namespace

OpenedReport openNamedReport(const QString& path, std::chrono::milliseconds limit)
{
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer that may never come.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return systemError(errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return systemError(error);
    }
    if (!S_ISREG(st.st_mode) && !(S_ISFIFO(st.st_mode) && anonymousPipe(fd))) {
        ::close(fd);
        return ReadFailure::of(ReadFailure::Kind::specialFile);
    }
    return deviceFor(fd, true, st, limit);
}

OpenedReport openStandardInputReport(std::chrono::milliseconds limit)
{
    struct stat st {};
    if (::fstat(STDIN_FILENO, &st) != 0) {
        return systemError(errno);
    }
    return deviceFor(STDIN_FILENO, false, st, limit);
}

ReadFailure readFailureOf(const QIODevice& device)
{
    if (const auto* stream = dynamic_cast<const TimedStream*>(&device); stream && stream->timedOut()) {
        return stream->timeout();
    }
    return ReadFailure::of(ReadFailure::Kind::unreadable, device.errorString());
}

} // namespace ampora::reports
