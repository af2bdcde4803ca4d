#pragma once

#include "app/provider_container.h"

#include <QFuture>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace vantrel {

// The browser or the shell did not take an address; the text says which and why.
class UrlOpenError : public std::runtime_error {
public:
    explicit UrlOpenError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Hands a web address to the user's default browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Completes once something has accepted the address; fails with UrlOpenError otherwise.
    [[nodiscard]] virtual QFuture<void> open(const QString& url) = 0;
};

// The Windows way: ShellExecuteW "open" on the address, exactly as given.
class ShellUrlOpener final : public UrlOpener {
public:
    // ShellExecuteW's result for one address, or nothing when the function cannot be found.
    using ShellCall = std::function<std::optional<std::intptr_t>(std::u16string_view url)>;

    explicit ShellUrlOpener(ShellCall shell);

    [[nodiscard]] QFuture<void> open(const QString& url) override;

private:
    ShellCall shell_;
};

// Elsewhere: the desktop's default handler of the address's scheme, as Qt finds it.
class DesktopUrlOpener final : public UrlOpener {
public:
    // True when a program took the address.
    using Launch = std::function<bool(const QUrl& url)>;

    explicit DesktopUrlOpener(Launch launch);

    [[nodiscard]] QFuture<void> open(const QString& url) override;

private:
    Launch launch_;
};

} // namespace vantrel
