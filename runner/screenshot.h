#pragma once

#include <QString>

class QQuickView;

namespace quillmoss {

// Once the first load has ended and a frame shows its result (and, with `fleet`, once the reports opened
// are read), saves the "screenshot-root" item as a PNG of the window's size and quits with 0, or with 1 (and
// a line on standard error) when it cannot.
void saveScreenshotWhenLoaded(QQuickView& view, const QString& file, bool fleet = false);

} // namespace quillmoss
