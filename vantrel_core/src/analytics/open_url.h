#pragma once

#include "analytics/url_opener.h"

#include <memory>

namespace vantrel {

// The opener of the platform the program was built for.
[[nodiscard]] std::shared_ptr<UrlOpener> makePlatformUrlOpener();

// Opens `url` with the user's default browser; fails with UrlOpenError when nothing accepts it.
[[nodiscard]] QFuture<void> openUrl(const QString& url);

// The opener the shell's links use; tests replace it.
extern const Provider<UrlOpener> urlOpenerProvider;

} // namespace vantrel
