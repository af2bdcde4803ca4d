#pragma once

#include <QQuickView>
#include <QUrl>

class QQmlEngine;

namespace vantrel {
struct AppSpec;
}

namespace quillmoss {

// The runner's top-level window, host of the QML engine: created hidden, titled "quillmoss", at (10, 10),
// 1280 × 720. It shows itself once its content is first ready, whatever the application's set-up did, and
// its first frame settles it to its normal state, once. Qt's own window already keeps the content filling
// it and hands it the focus whenever the window is activated.
class HostWindow final : public QQuickView {
    Q_OBJECT
public:
    // On `qmlEngine`, which outlives the window; on an engine of its own when none is given.
    explicit HostWindow(QQmlEngine* qmlEngine = nullptr);

    // Mounts the application frame with `home` as its content. False, after "Failed to create view
    // controller." on standard error, when the frame or its home content cannot be created.
    [[nodiscard]] bool start(const vantrel::AppSpec& app, const QUrl& home);

    // Shows the window, unless it is already visible, once the mounted content is settled or after a short
    // limit (the Qt stand-in for showing it at the engine's first frame: a hidden Qt window draws none).
    void showWhenReady();
};

} // namespace quillmoss
