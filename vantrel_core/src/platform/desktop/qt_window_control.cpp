#include "platform/desktop/qt_window_control.h"

#include <QColor>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QThread>
#include <stdexcept>

namespace vantrel {

QtWindowControl::QtWindowControl(QWindow& window) : window_(&window) {}

QWindow& QtWindowControl::window()
{
    if (window_.isNull()) {
        throw std::runtime_error("the window is gone");
    }
    return *window_;
}

void QtWindowControl::setState(Qt::WindowState state, bool on)
{
    QWindow& w = window();
    w.setWindowStates(on ? w.windowStates() | state : w.windowStates() & ~state);
}

void QtWindowControl::ensureInitialized()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        throw std::runtime_error("no QGuiApplication");
    }
    if (window().thread() != QThread::currentThread()) {
        throw std::runtime_error("the window belongs to another thread");
    }
}

void QtWindowControl::waitUntilReadyToShow()
{
    // A QWindow takes its geometry, flags and states before it is shown: nothing to wait for.
    (void)window();
}

void QtWindowControl::setTitleBarStyle(const QString& style, bool windowButtonsVisible)
{
    if (style != QStringLiteral("normal")) {
        throw std::invalid_argument("unsupported title-bar style \"" + style.toStdString() + '"');
    }
    QWindow& w = window();
    // Keep the window's type (an ordinary window or a tool window); replace only its decoration hints.
    Qt::WindowFlags flags = w.flags() & Qt::WindowType_Mask;
    if (!(flags & Qt::Window)) {
        flags |= Qt::Window;
    }
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (windowButtonsVisible) {
        flags |= Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    } else {
        // Without this hint the platform ignores the others and draws every button.
        flags |= Qt::CustomizeWindowHint;
    }
    w.setFlags(flags);
}

bool QtWindowControl::isFullScreen()
{
    return window().windowStates().testFlag(Qt::WindowFullScreen);
}

void QtWindowControl::setFullScreen(bool fullScreen)
{
    setState(Qt::WindowFullScreen, fullScreen);
}

bool QtWindowControl::isMaximized()
{
    return window().windowStates().testFlag(Qt::WindowMaximized);
}

void QtWindowControl::unmaximize()
{
    setState(Qt::WindowMaximized, false);
}

bool QtWindowControl::isMinimized()
{
    return window().windowStates().testFlag(Qt::WindowMinimized);
}

void QtWindowControl::restore()
{
    // Leaves a maximised window maximised, as restoring from the taskbar does.
    setState(Qt::WindowMinimized, false);
}

QRectF QtWindowControl::bounds()
{
    return QRectF(window().geometry());
}

void QtWindowControl::setBounds(std::optional<QPointF> position, std::optional<QSizeF> size)
{
    QWindow& w = window();
    // Qt places windows on whole logical pixels.
    if (position) {
        w.setPosition(position->toPoint());
    }
    if (size) {
        w.resize(size->toSize());
    }
}

void QtWindowControl::setMinimumSize(QSizeF size)
{
    window().setMinimumSize(size.toSize());
}

void QtWindowControl::setBackgroundColor(std::uint32_t argb)
{
    // Only a Qt Quick window paints a background of its own. Qt asks the window system for a translucent
    // surface with any colour that is not opaque; the content here covers the whole window, so the surface
    // keeps the format it had: a translucent one costs a composited copy of every frame on X11.
    if (auto* quick = qobject_cast<QQuickWindow*>(&window())) {
        const int alphaBits = quick->requestedFormat().alphaBufferSize();
        quick->setColor(QColor::fromRgba(argb));
        QSurfaceFormat format = quick->requestedFormat();
        if (format.alphaBufferSize() != alphaBits) {
            format.setAlphaBufferSize(alphaBits);
            quick->setFormat(format);
        }
    }
}

void QtWindowControl::setSkipTaskbar(bool skip)
{
    QWindow& w = window();
    w.setFlags((w.flags() & ~Qt::WindowType_Mask) | (skip ? Qt::Tool : Qt::Window));
}

void QtWindowControl::setTitle(const QString& title)
{
    window().setTitle(title);
}

void QtWindowControl::show(bool inactive)
{
    QWindow& w = window();
    w.show();
    if (!inactive) {
        w.raise();
    }
}

void QtWindowControl::focus()
{
    window().requestActivate();
}

} // namespace vantrel
