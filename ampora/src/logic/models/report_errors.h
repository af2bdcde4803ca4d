#pragma once

#include "logic/models/read_failure.h"

#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

namespace ampora {

// A failure the report service understands; its text is shown to the user as it is.
class BatteryReportException : public std::runtime_error {
public:
    explicit BatteryReportException(const QString& message) : std::runtime_error(message.toStdString()) {}
    [[nodiscard]] QString message() const { return QString::fromStdString(what()); }
};

// A saved report that could not be read, with why as a kind; what() is the English the command writes of it.
class ReportReadFailure : public BatteryReportException {
public:
    ReportReadFailure(ReadFailure failure, const QString& english)
        : BatteryReportException(english), failure_(std::move(failure))
    {}
    [[nodiscard]] const ReadFailure& failure() const { return failure_; }

private:
    ReadFailure failure_;
};

// A program or file the service needed failed; what() is the platform's own account.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The report was written but no program opened it; it stays where it was saved.
class ReportNotOpened : public PlatformError {
public:
    explicit ReportNotOpened(QString savedAt)
        : PlatformError(QStringLiteral("no program could open the battery report; it is saved as ") +
                        savedAt),
          savedAt_(std::move(savedAt))
    {}
    [[nodiscard]] const QString& savedAt() const { return savedAt_; }

private:
    QString savedAt_;
};

// The text a user is shown for a failed load: a failure's own message, whatever its kind.
[[nodiscard]] inline QString failureText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace ampora
