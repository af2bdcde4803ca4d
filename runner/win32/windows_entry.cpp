#include "win32/windows_entry.h"

#include "reports/terminal_text.h"
#include "win32/arguments.h"

#include <QCoreApplication>
#include <QWindow>
#include <cstdio>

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

// Qt sends its messages to the debugger unless a console is attached, so a window started from a script or a
// terminal whose standard error goes to a file or a pipe said nothing there (under Wine, not even with
// QT_FORCE_STDERR_LOGGING). Where standard error leads somewhere, the messages go there instead, escaped as
// the command escapes outside text, since they may repeat a file's name.
void toStandardError(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString line = qFormatLogMessage(type, context, message);
    if (!line.isNull()) {
        std::fprintf(stderr, "%s\n", ampora::reports::terminalSafe(line).toUtf8().constData());
        std::fflush(stderr);
    }
}

void logToStandardError()
{
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error != nullptr && error != INVALID_HANDLE_VALUE && GetFileType(error) != FILE_TYPE_UNKNOWN) {
        qInstallMessageHandler(toStandardError);
    }
}

} // namespace

WindowsEntry::WindowsEntry(const char* programName)
{
    attachConsole();
    logToStandardError();
    arguments_.emplace_back(programName != nullptr ? programName : "quillmoss");
    for (std::string& argument : collectArguments()) {
        arguments_.push_back(std::move(argument));
    }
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
