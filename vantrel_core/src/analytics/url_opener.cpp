/*
 * Runs an open call synchronously and returns its outcome as an already finished future. Both
 * openers do their work inside completedBy(), which catches what they throw, so callers learn of a
 * refused address from the future and not from an exception out of open().
 */
#include "analytics/url_opener.h"

#include "analytics/shell_open_failure.h"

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
        // An empty optional means success here; a value is the failure text.
        if (const std::optional<std::string> failure = shellOpenFailure(address, shell_(address))) {
            throw UrlOpenError(QString::fromStdString(*failure));
        }
    });
}

DesktopUrlOpener::DesktopUrlOpener(Launch launch) : launch_(std::move(launch)) {}

QFuture<void> DesktopUrlOpener::open(const QString& url)
{
    return completedBy([&] {
        const QUrl address(url);
        // Text without a scheme, such as "about", parses as a valid but relative URL, so isValid()
        // alone would let it through.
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
