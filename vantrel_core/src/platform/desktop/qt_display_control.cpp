/*
 * Describes the monitors and the mouse position from Qt's live state. Both display queries build
 * their results through displayInfo, so a monitor has the same fields in either. Nothing is
 * cached: each call asks Qt again.
 */
#include "platform/desktop/qt_display_control.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

namespace vantrel {
namespace {

[[nodiscard]] DisplayInfo displayInfo(const QScreen& screen)
{
    // The available area leaves out reserved space such as a taskbar, while size covers the whole
    // monitor: a 1920x1080 screen with a 40-pixel bar on top gives visiblePosition (0, 40) and
    // visibleSize 1920x1040.
    const QRect available = screen.availableGeometry();
    DisplayInfo info{.id = screen.name(),
                     .name = std::nullopt,
                     .size = QSizeF(screen.geometry().size()),
                     .visiblePosition = QPointF(available.topLeft()),
                     .visibleSize = QSizeF(available.size()),
                     .scaleFactor = screen.devicePixelRatio()};
    // An empty model leaves name as nullopt rather than a blank string.
    if (!screen.model().isEmpty()) {
        info.name = screen.model();
    }
    return info;
}

} // namespace

DisplayInfo QtDisplayControl::primaryDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        throw std::runtime_error("no primary screen");
    }
    return displayInfo(*screen);
}

std::vector<DisplayInfo> QtDisplayControl::allDisplays()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        throw std::runtime_error("no screen");
    }
    std::vector<DisplayInfo> displays;
    displays.reserve(static_cast<std::size_t>(screens.size()));
    for (const QScreen* screen : screens) {
        displays.push_back(displayInfo(*screen));
    }
    return displays;
}

QPointF QtDisplayControl::cursorScreenPoint()
{
    if (QGuiApplication::primaryScreen() == nullptr) {
        throw std::runtime_error("no screen");
    }
    return QPointF(QCursor::pos());
}

} // namespace vantrel
