/*
 * Prepares a window through two abstract interfaces: it leaves the full-screen, maximised and
 * minimised states, sets the size, centres the window on the display under the cursor and passes
 * on a separate task that shows it. The steps run in order inside one try block, so the first
 * exception skips those that follow. The show task runs later, outside that block, and therefore
 * catches its own failures.
 */
#include "app/bootstrap/window_setup.h"

#include <QLoggingCategory>
#include <QTimer>
#include <exception>
#include <stdexcept>

namespace vantrel {
namespace {

// Debug output only on request (QT_LOGGING_RULES): the set-up is best effort and says nothing by default.
Q_LOGGING_CATEGORY(lcWindow, "vantrel.window", QtInfoMsg)

constexpr std::uint32_t kTransparent = 0x00000000;

// Half-open on both axes, so a point on the edge shared by two adjoining displays belongs to one
// only: with displays spanning x 0 to 1920 and 1920 to 3840, x = 1920 is in the second.
[[nodiscard]] bool contains(QPointF origin, QSizeF size, QPointF point)
{
    return point.x() >= origin.x() && point.x() < origin.x() + size.width() && point.y() >= origin.y() &&
           point.y() < origin.y() + size.height();
}

void showWindow(WindowControl& window)
{
    try {
        if (window.isMinimized()) {
            window.restore();
        }
        window.show(false);
        window.focus();
    } catch (const std::exception& e) {
        qWarning("the window could not be shown: %s", e.what());
    } catch (...) {
        qWarning("the window could not be shown");
    }
}

void centre(WindowControl& window, DisplayControl& displays)
{
    const DisplayInfo primary = displays.primaryDisplay();
    const std::vector<DisplayInfo> all = displays.allDisplays();
    if (all.empty()) {
        throw std::runtime_error("no display is listed");
    }
    const QPointF cursor = displays.cursorScreenPoint();
    const QSizeF windowSize = window.bounds().size();
    window.setBounds(centredPosition(primary, all, cursor, windowSize), std::nullopt);
}

void runSetUp(WindowControl& window, DisplayControl& displays, const AppSpec& app, const ShowGate& gate)
{
    window.ensureInitialized();
    window.waitUntilReadyToShow();
    window.setTitleBarStyle(QStringLiteral("normal"), true);
    if (window.isFullScreen()) {
        window.setFullScreen(false);
        // A window leaving full screen may keep a stale layout until its size changes once.
        const QSizeF size = window.bounds().size();
        // Grows by one pixel each way and back, for example 800x600 to 801x601 to 800x600, to
        // force that change.
        window.setBounds(std::nullopt, size + QSizeF(1, 1));
        window.setBounds(std::nullopt, size);
    }
    if (window.isMaximized()) {
        window.unmaximize();
    }
    if (window.isMinimized()) {
        window.restore();
    }
    window.setBounds(std::nullopt, app.windowSize);
    // Needs the new size in place, because centring reads it back from the window's bounds.
    centre(window, displays);
    window.setMinimumSize(app.minimumWindowSize);
    window.setBackgroundColor(kTransparent);
    window.setSkipTaskbar(false);
    window.setTitle(app.name);
    std::function<void()> showTask = [&window] { showWindow(window); };
    if (gate) {
        gate(std::move(showTask));
    } else {
        QTimer::singleShot(0, std::move(showTask));
    }
}

} // namespace

QPointF centredPosition(const DisplayInfo& primary, const std::vector<DisplayInfo>& displays, QPointF cursor,
                        QSizeF windowSize)
{
    const DisplayInfo* chosen = nullptr;
    for (const DisplayInfo& display : displays) {
        if (!display.visiblePosition) {
            throw std::invalid_argument("display \"" + display.id.toStdString() +
                                        "\" has no visible position");
        }
        // The loop goes on after a match, so that the remaining displays are still checked for a
        // missing position.
        if (chosen == nullptr && contains(*display.visiblePosition, display.size, cursor)) {
            chosen = &display;
        }
    }
    if (chosen == nullptr) {
        chosen = &primary;
    }
    // The loop does not check the primary, so it may lack a position here; its origin then counts
    // as (0, 0).
    const QPointF origin = chosen->visiblePosition.value_or(QPointF(0, 0));
    const QSizeF area = chosen->visibleSize.value_or(chosen->size);
    // With origin (0, 40), area 1920x1040 and window 800x600 this gives (560, 260). A window
    // larger than the area starts left of or above the area's origin.
    return {origin.x() + area.width() / 2 - windowSize.width() / 2,
            origin.y() + (area.height() / 2 - windowSize.height() / 2)};
}

void setUpWindow(WindowControl& window, DisplayControl& displays, const AppSpec& app, const ShowGate& gate)
{
    try {
        runSetUp(window, displays, app, gate);
    } catch (const std::exception& e) {
        qCDebug(lcWindow) << "window set-up abandoned:" << e.what();
    } catch (...) {
        qCDebug(lcWindow) << "window set-up abandoned";
    }
}

} // namespace vantrel
