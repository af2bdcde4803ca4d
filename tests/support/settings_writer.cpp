// Test support: stores settings through JsonSettingsService the way the window does, so tests can run it as a
// real process, kill it, run two at once, or starve it of a writable disk.
//
//   settings_writer FOLDER --states N [--writer NAME]   N self-checking states (0: until killed), continuing
//                                                       from the stored counter; prints the last one
//   settings_writer FOLDER --set KEY VALUE              one write
//   options: --file-size-limit BYTES (a full disk), --read-only-view (the folder mounted read-only),
//            --pause MS (between states, as a window's writes come from clicks, never back to back)
//
// It prints "ready" once the store has loaded, before the first write.
//
// Exit status: 0 when every write completed, 1 when one failed (its error on standard error), 2 for a usage
// error, 77 when the read-only view cannot be arranged here.

#include "services/settings/json_settings_service.h"
#include "settings_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kSkipped = 77;

void await(QFuture<void> future)
{
    while (!future.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    future.waitForFinished(); // rethrows the write's failure
}

bool writeProcFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && ok;
}

// A private mount namespace in which the folder is a read-only bind mount of itself. Root ignores
// permissions, so a read-only mount is what stops its writes; a user enters a namespace of its own first.
bool enterReadOnlyView(const QByteArray& folder)
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0 &&
           ::access(folder.constData(), W_OK) != 0;
}

int usage()
{
    std::fputs("usage: settings_writer FOLDER (--states N [--writer NAME] | --set KEY VALUE) "
               "[--pause MS] [--file-size-limit BYTES] [--read-only-view]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) {
            list.append(QString::fromLocal8Bit(argv[i]));
        }
        return list;
    }();
    if (args.isEmpty()) {
        return usage();
    }
    const QString folder = args.first();
    std::optional<qulonglong> states;
    QString writer = QStringLiteral("w%1").arg(::getpid());
    std::optional<std::pair<QString, QString>> single;
    unsigned long pauseMs = 0;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QStringLiteral("--states") && hasValue) {
            states = args[++i].toULongLong();
        } else if (arg == QStringLiteral("--writer") && hasValue) {
            writer = args[++i];
        } else if (arg == QStringLiteral("--pause") && hasValue) {
            pauseMs = args[++i].toULong();
        } else if (arg == QStringLiteral("--set") && i + 2 < args.size()) {
            single.emplace(args[i + 1], args[i + 2]);
            i += 2;
        } else if (arg == QStringLiteral("--file-size-limit") && hasValue) {
            const auto bytes = static_cast<rlim_t>(args[++i].toULongLong());
            const rlimit limit{bytes, bytes};
            // Ignored, SIGXFSZ turns the write into an EFBIG failure, as a full disk's ENOSPC would be.
            std::signal(SIGXFSZ, SIG_IGN);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                std::perror("setrlimit");
                return 2;
            }
        } else if (arg == QStringLiteral("--read-only-view")) {
            // Before Qt starts any thread: unshare wants a single-threaded process.
            if (!enterReadOnlyView(QFile::encodeName(folder))) {
                std::fprintf(stderr, "cannot mount the folder read-only here: %s\n", std::strerror(errno));
                return kSkipped;
            }
        } else {
            return usage();
        }
    }
    if (states.has_value() == single.has_value()) {
        return usage();
    }

    QCoreApplication app(argc, argv);
    try {
        vantrel::JsonSettingsService settings(folder);
        // Lets a test time its kill from here rather than from the process start.
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        if (single) {
            await(settings.setString(single->first, single->second));
            return 0;
        }
        using namespace settings_state;
        qulonglong counter = settings.getString(kCounterKey).value_or(QString()).toULongLong();
        for (qulonglong written = 0; *states == 0 || written < *states; ++written) {
            ++counter;
            // Both keys change before the event loop runs the write, so every write holds a whole state.
            QFuture<void> first = settings.setString(kCounterKey, QString::number(counter));
            QFuture<void> second = settings.setString(kCheckKey, checkValue(writer, counter));
            await(first);
            await(second);
            if (pauseMs > 0) {
                QThread::msleep(pauseMs);
            }
        }
        std::printf("%s %llu\n", qPrintable(writer), counter);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "settings_writer: %s\n", e.what());
        return 1;
    }
}
