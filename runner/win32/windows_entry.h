#pragma once

// quillmoss's start on Windows: what Qt does not do for the process and its top-level window.

#include "win32/process_setup.h"
#include "win32/window_chrome.h"

#include <QAbstractNativeEventFilter>
#include <memory>
#include <string>
#include <vector>

class QWindow;

namespace quillmoss::win32 {

// Lives for the whole of main, around QGuiApplication: the console and COM come first and COM is left
// after the event loop; the arguments are the system's, converted strictly to UTF-8.
class WindowsEntry {
public:
    explicit WindowsEntry(const char* programName);
    ~WindowsEntry();
    WindowsEntry(const WindowsEntry&) = delete;
    WindowsEntry& operator=(const WindowsEntry&) = delete;

    // The program name, then CommandLineToArgvW's arguments (one that cannot be converted is empty).
    [[nodiscard]] int& argc() { return argc_; }
    [[nodiscard]] char** argv() { return argv_.data(); }

    // Places `window` at `logical` scaled for the monitor under its origin, gives it the user's title-bar
    // theme and keeps both up to date as monitors and themes change. Call before the window shows.
    void adoptWindow(QWindow& window, const WindowRect& logical);

private:
    ComApartment com_;
    std::vector<std::string> arguments_;
    std::vector<char*> argv_;
    int argc_ = 0;
    std::unique_ptr<QAbstractNativeEventFilter> filter_;
};

} // namespace quillmoss::win32
