#pragma once

#include "logic/models/read_failure.h"

#include <QString>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ampora {

// A failure the report service understands. Given a kind, the window words it in its language and what() is
// the English the command writes; without one its text is shown as it is.
class BatteryReportException : public std::runtime_error {
public:
    explicit BatteryReportException(const QString& message) : std::runtime_error(message.toStdString()) {}
    BatteryReportException(ReadFailure failure, const QString& english)
        : std::runtime_error(english.toStdString()), failure_(std::move(failure))
    {}
    [[nodiscard]] QString message() const { return QString::fromStdString(what()); }
    [[nodiscard]] ReadFailure failure() const { return failure_.value_or(ReadFailure::text(message())); }

private:
    std::optional<ReadFailure> failure_;
};

// A saved report that could not be read, with why as a kind; what() is the English the command writes of it.
class ReportReadFailure : public BatteryReportException {
public:
    ReportReadFailure(ReadFailure failure, const QString& english)
        : BatteryReportException(std::move(failure), english)
    {}
};

// A program or file the service needed failed; what() is the platform's own account, in English, and a kind
// when given lets the window word it.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& message) : std::runtime_error(message.toStdString()) {}
    PlatformError(ReadFailure failure, const QString& english)
        : std::runtime_error(english.toStdString()), failure_(std::move(failure))
    {}
    [[nodiscard]] ReadFailure failure() const
    {
        return failure_.value_or(ReadFailure::text(QString::fromStdString(what())));
    }

private:
    std::optional<ReadFailure> failure_;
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

// The English the command writes for a failed load: a failure's own message, whatever its kind.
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

// Why a load failed, as a kind the window words in its language; a failure of no kind keeps its text.
[[nodiscard]] inline ReadFailure readFailureOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const BatteryReportException& e) {
        return e.failure();
    } catch (const PlatformError& e) {
        return e.failure();
    } catch (...) {
        return ReadFailure::text(failureText(std::current_exception()));
    }
}

} // namespace ampora
