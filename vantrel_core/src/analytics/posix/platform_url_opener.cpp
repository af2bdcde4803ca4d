/*
 * Supplies a DesktopUrlOpener that launches through QDesktopServices, whose bool tells whether the
 * address was accepted.
 */
#include "analytics/open_url.h"

#include <QDesktopServices>

namespace vantrel {

std::shared_ptr<UrlOpener> makePlatformUrlOpener()
{
    return std::make_shared<DesktopUrlOpener>([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

} // namespace vantrel
