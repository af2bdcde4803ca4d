#pragma once

#include <QUrl>
#include <functional>

class QGuiApplication;
class QIcon;
class QQuickView;

namespace quillmoss {

class HostWindow;

// The whole run of the window program: our options from the command line (the rest ignored), the app icon,
// the host window with `home` as the application's content, the event loop. The exit code: 0 after a normal
// end (the window closed), 1 when the window's content cannot be created, 2 for a misused option of ours.
// `adopt` sees the window before the application sets it up (the Windows entry's DPI and title-bar care);
// `started` sees it once its content is created (the benchmarks' probes watch it from there).
[[nodiscard]] int run(QGuiApplication& app, const QUrl& home,
                      const std::function<void(QQuickView&)>& adopt = {},
                      const std::function<void(HostWindow&)>& started = {});

// The app icon: the desktop theme's, else the one compiled in.
[[nodiscard]] QIcon appIcon();

} // namespace quillmoss
