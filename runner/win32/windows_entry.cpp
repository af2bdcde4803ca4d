/*
 * Prepares a Windows start around Qt: a console, arguments in argc and argv form, and a native
 * event filter for the adopted window. The constructor needs no application object, but
 * adoptWindow does, to install the filter that hands messages to followWindowMessage.
 */
#include "win32/windows_entry.h"

#include "win32/arguments.h"

#include <QCoreApplication>
#include <QWindow>

namespace quillmoss::win32 {
namespace {

// The two messages of the top-level window that Qt leaves to us; Qt still sees them afterwards.
class WindowMessages final : public QAbstractNativeEventFilter {
public:
    explicit WindowMessages(HWND window) : window_(window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType == "windows_generic_MSG") {
            const MSG* msg = static_cast<const MSG*>(message);
            // The filter sees the messages of other windows too, and a rectangle suggested for one
            // of those must not move this one.
            if (msg->hwnd == window_) {
                followWindowMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
            }
        }
        return false;
    }

private:
    HWND window_;
};

} // namespace

WindowsEntry::WindowsEntry(const char* programName)
{
    attachConsole();
    arguments_.emplace_back(programName != nullptr ? programName : "quillmoss");
    for (std::string& argument : collectArguments()) {
        arguments_.push_back(std::move(argument));
    }
    // Pointers are taken once the vector is complete: growth could move the strings and leave
    // earlier pointers dangling.
    for (std::string& argument : arguments_) {
        argv_.push_back(argument.data());
    }
    argv_.push_back(nullptr);
    argc_ = static_cast<int>(arguments_.size());
}

WindowsEntry::~WindowsEntry()
{
    if (filter_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(filter_.get());
    }
}

void WindowsEntry::adoptWindow(QWindow& window, const WindowRect& logical)
{
    // winId creates the native window if there is none yet, so it can be placed before it shows.
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    placeWindow(handle, logical);
    applyTitleBarTheme(handle);
    filter_ = std::make_unique<WindowMessages>(handle);
    QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

} // namespace quillmoss::win32
