#pragma once

#include "app/bootstrap/window_setup.h"

#include <QPointer>
#include <QWindow>

namespace vantrel {

// The set-up's window operations on a QWindow, in logical pixels; geometry is the client area, as Qt
// measures a window. Every operation throws when the window is gone.
class QtWindowControl final : public WindowControl {
public:
    explicit QtWindowControl(QWindow& window);

    void ensureInitialized() override;
    void waitUntilReadyToShow() override;
    void setTitleBarStyle(const QString& style, bool windowButtonsVisible) override;
    [[nodiscard]] bool isFullScreen() override;
    void setFullScreen(bool fullScreen) override;
    [[nodiscard]] bool isMaximized() override;
    void unmaximize() override;
    [[nodiscard]] bool isMinimized() override;
    void restore() override;
    [[nodiscard]] QRectF bounds() override;
    void setBounds(std::optional<QPointF> position, std::optional<QSizeF> size) override;
    void setMinimumSize(QSizeF size) override;
    void setBackgroundColor(std::uint32_t argb) override;
    void setSkipTaskbar(bool skip) override;
    void setTitle(const QString& title) override;
    void show(bool inactive) override;
    void focus() override;

private:
    [[nodiscard]] QWindow& window();
    void setState(Qt::WindowState state, bool on);

    QPointer<QWindow> window_;
};

} // namespace vantrel
