/*
 * Swaps in a Qt message handler for the object's lifetime and stores the text of what arrives,
 * without passing it on to the earlier handler, which the destructor puts back.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testing_support {

// Collects what Qt's logging prints while it lives (one capture at a time).
class MessageCapture {
public:
    MessageCapture() : previous_(qInstallMessageHandler(&MessageCapture::handle)) { current() = this; }
    ~MessageCapture()
    {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    [[nodiscard]] const QStringList& messages() const { return messages_; }

private:
    // Qt takes a plain function as its handler, so the live object is reached through this static
    // pointer; a second capture would overwrite it.
    static MessageCapture*& current()
    {
        static MessageCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (current() != nullptr) {
            current()->messages_.append(message);
        }
    }

    QtMessageHandler previous_;
    QStringList messages_;
};

} // namespace testing_support
