#include "analytics/url_opener.h"

#include <QPromise>

namespace vantrel {
namespace {

// The call is synchronous; the future only carries its outcome to callers that expect one.
template <typename Open> [[nodiscard]] QFuture<void> completedBy(Open open)
{
    QPromise<void> promise;
    promise.start();
    try {
        open();
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
    return promise.future();
}

} // namespace

ShellUrlOpener::ShellUrlOpener(ShellCall shell) : shell_(std::move(shell)) {}

QFuture<void> ShellUrlOpener::open(const QString& url)
{
    return completedBy([&] {
        const std::u16string address = url.toStdU16String();
        const std::optional<std::intptr_t> result = shell_(address);
        if (!result) {
            throw UrlOpenError(QStringLiteral("ShellExecuteW is not available in shell32.dll"));
        }
        // Values up to 32 are the shell's error codes.
        if (*result <= 32) {
            throw UrlOpenError(QStringLiteral("ShellExecuteW failed for \"") + url +
                               QStringLiteral("\" (code ") + QString::number(*result) + u')');
        }
    });
}

DesktopUrlOpener::DesktopUrlOpener(Launch launch) : launch_(std::move(launch)) {}

QFuture<void> DesktopUrlOpener::open(const QString& url)
{
    return completedBy([&] {
        const QUrl address(url);
        if (!address.isValid() || address.isRelative()) {
            throw UrlOpenError(QStringLiteral("cannot open \"") + url +
                               QStringLiteral("\": not a web address"));
        }
        if (!launch_(address)) {
            throw UrlOpenError(QStringLiteral("cannot open \"") + url +
                               QStringLiteral("\": no browser or other program accepted it"));
        }
    });
}

} // namespace vantrel
