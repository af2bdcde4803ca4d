#pragma once

#include "app/app_providers.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

// One monitor as the set-up sees it; logical pixels.
struct DisplayInfo {
    QString id;
    std::optional<QString> name;
    QSizeF size;
    std::optional<QPointF> visiblePosition;
    std::optional<QSizeF> visibleSize;
    std::optional<double> scaleFactor;
};

// The window operations the set-up needs; any of them may throw, which ends the set-up silently.
class WindowControl {
public:
    virtual ~WindowControl() = default;
    virtual void ensureInitialized() = 0;
    virtual void waitUntilReadyToShow() = 0;
    virtual void setTitleBarStyle(const QString& style, bool windowButtonsVisible) = 0; // "normal", true
    [[nodiscard]] virtual bool isFullScreen() = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    [[nodiscard]] virtual bool isMaximized() = 0;
    virtual void unmaximize() = 0;
    [[nodiscard]] virtual bool isMinimized() = 0;
    virtual void restore() = 0;
    [[nodiscard]] virtual QRectF bounds() = 0;
    // Moves when `position` is given, resizes when `size` is given.
    virtual void setBounds(std::optional<QPointF> position, std::optional<QSizeF> size) = 0;
    virtual void setMinimumSize(QSizeF size) = 0;
    virtual void setBackgroundColor(std::uint32_t argb) = 0;
    virtual void setSkipTaskbar(bool skip) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void show(bool inactive) = 0;
    virtual void focus() = 0;
};

// The monitors and the mouse, as the centring needs them.
class DisplayControl {
public:
    virtual ~DisplayControl() = default;
    [[nodiscard]] virtual DisplayInfo primaryDisplay() = 0;
    [[nodiscard]] virtual std::vector<DisplayInfo> allDisplays() = 0; // empty list = failure (throw)
    [[nodiscard]] virtual QPointF cursorScreenPoint() = 0;
};

// Where the centred window's top-left goes: on the first listed display whose rectangle (its visible
// position, its full size; left and top edges inside, right and bottom outside) holds the cursor, else
// on the primary; centred in that display's work area. Pure; throws std::invalid_argument when a listed
// display has no visible position.
[[nodiscard]] QPointF centredPosition(const DisplayInfo& primary, const std::vector<DisplayInfo>& displays,
                                      QPointF cursor, QSizeF windowSize);

// Starts the show task it is given, later; it must not run it inside the set-up.
using ShowGate = std::function<void(std::function<void()> showTask)>;

// The whole window set-up of the application record `app` (title, size, minimum size); every failure in it
// is swallowed. Ends by starting the show task (restore if minimised, show not inactive, focus) through
// `gate`, not awaited; without a gate it runs at the event loop's next turn. The show task's failures are
// only logged (qWarning). `window` must outlive that task.
void setUpWindow(WindowControl& window, DisplayControl& displays, const AppSpec& app,
                 const ShowGate& gate = {});

} // namespace vantrel
