#pragma once

#include <QUrl>
#include <memory>

class QQmlComponent;
class QQmlEngine;

namespace vantrel {

// The application frame's QML and a home's, begun loading on the engine's own loader thread and kept in its
// cache while this lives: a view that mounts them on `engine` later finds their types loaded. Made before the
// view, the loading overlaps the view's own set-up of the graphics driver, which takes as long on this
// thread.
class QmlPreload {
public:
    QmlPreload(QQmlEngine& engine, const QUrl& home);
    ~QmlPreload();
    QmlPreload(const QmlPreload&) = delete;
    QmlPreload& operator=(const QmlPreload&) = delete;

private:
    std::unique_ptr<QQmlComponent> frame_;
    std::unique_ptr<QQmlComponent> home_;
};

// The application frame that VantrelBootstrap::run mounts.
[[nodiscard]] QUrl appFrameUrl();

// What an engine needs for our views: our QML modules, compiled into the program under the resource root,
// and our icons ("image://icons/NAME"). Once per engine or more.
void prepareEngine(QQmlEngine& engine);

} // namespace vantrel
