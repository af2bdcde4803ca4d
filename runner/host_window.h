#pragma once

#include <QQuickView>
#include <QUrl>

namespace vantrel {
struct AppSpec;
}

namespace quillmoss {

// The runner's top-level window, host of the QML engine: created hidden, titled "quillmoss", at (10, 10),
// 1280 × 720. The engine's first frame shows it in its normal state, once. Qt's own window already keeps the
// content filling it and hands it the focus whenever the window is activated.
class HostWindow final : public QQuickView {
    Q_OBJECT
public:
    HostWindow();

    // Mounts the application frame with `home` as its content. False, after "Failed to create view
    // controller." on standard error, when the frame or its home content cannot be created.
    [[nodiscard]] bool start(const vantrel::AppSpec& app, const QUrl& home);
};

} // namespace quillmoss
