/*
 * Reaches the platform's opener in two ways; openUrl() bypasses the provider, so an override
 * doesn't affect it.
 */
#include "analytics/open_url.h"

namespace vantrel {

QFuture<void> openUrl(const QString& url)
{
    return makePlatformUrlOpener()->open(url);
}

const Provider<UrlOpener> urlOpenerProvider{[](ProviderContainer&) { return makePlatformUrlOpener(); }};

} // namespace vantrel
