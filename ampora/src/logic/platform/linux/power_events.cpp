#include "logic/platform/power_events.h"

#include "logic/platform/linux/uevent_message.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ampora {
namespace {

Q_LOGGING_CATEGORY(lcPowerEvents, "ampora.power-events")

// The kernel's uevent multicast group; udev re-sends on group 2, which anyone may write to.
constexpr unsigned kKernelGroup = 1;
// A uevent is a few hundred bytes; the kernel never sends more than this.
constexpr std::size_t kMaxMessage = 8192;
// Messages taken per wake, so a flood of other devices' events cannot hold the UI thread.
constexpr int kMaxPerWake = 64;

class KernelPowerEvents final : public PowerEvents {
public:
    KernelPowerEvents()
    {
        fd_ = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
        if (fd_ < 0) {
            qCDebug(lcPowerEvents) << "no uevent socket:" << strerror(errno);
            return;
        }
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        address.nl_groups = kKernelGroup;
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            qCDebug(lcPowerEvents) << "cannot listen to the kernel's uevents:" << strerror(errno);
            ::close(fd_);
            fd_ = -1;
            return;
        }
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &KernelPowerEvents::drain);
    }

    ~KernelPowerEvents() override
    {
        delete notifier_;
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    KernelPowerEvents(const KernelPowerEvents&) = delete;
    KernelPowerEvents& operator=(const KernelPowerEvents&) = delete;

private:
    void drain()
    {
        bool powerChanged = false;
        std::array<char, kMaxMessage> buffer{};
        for (int i = 0; i < kMaxPerWake; ++i) {
            sockaddr_nl sender{};
            iovec part{buffer.data(), buffer.size()};
            msghdr header{};
            header.msg_name = &sender;
            header.msg_namelen = sizeof sender;
            header.msg_iov = &part;
            header.msg_iovlen = 1;
            const ssize_t size = ::recvmsg(fd_, &header, 0);
            if (size < 0) {
                break; // EAGAIN: all read; anything else: the next wake tries again
            }
            // Only the kernel speaks for the kernel: a process's message has its port id.
            if (sender.nl_pid != 0 || (header.msg_flags & MSG_TRUNC) != 0) {
                continue;
            }
            powerChanged = powerChanged || isPowerSupplyUevent(buffer.data(), static_cast<std::size_t>(size));
        }
        if (powerChanged) {
            Q_EMIT changed();
        }
    }

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace

std::unique_ptr<PowerEvents> makePlatformPowerEvents()
{
    return std::make_unique<KernelPowerEvents>();
}

} // namespace ampora
