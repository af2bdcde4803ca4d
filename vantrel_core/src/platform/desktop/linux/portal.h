#pragma once

#include <QString>

namespace vantrel {

// The XDG desktop portal's name on the session bus and its one object, which every portal interface is on.
inline const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace vantrel
