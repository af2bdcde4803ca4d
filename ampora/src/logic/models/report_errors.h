#pragma once

#include "logic/models/read_failure.h"

#include <QString>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ampora {

// A failure that may carry its kind: given one, the window words it in its language, and what() is the
// English the command writes; without one its text is shown as it is.
class KindedError : public std::runtime_error {
public:
    explicit KindedError(const QString& message) : std::runtime_error(message.toStdString()) {}
    KindedError(ReadFailure failure, const QString& english)
        : std::runtime_error(english.toStdString()), failure_(std::move(failure))
    {}
    [[nodiscard]] QString message() const { return QString::fromStdString(what()); }
    [[nodiscard]] ReadFailure failure() const { return failure_.value_or(ReadFailure::text(message())); }

private:
    std::optional<ReadFailure> failure_;
};

// A failure the report service understands.
class BatteryReportException : public KindedError {
public:
    using KindedError::KindedError;
};

// A saved report that could not be read, with why as a kind; what() is the English the command writes of it.
class ReportReadFailure : public BatteryReportException {
public:
    ReportReadFailure(ReadFailure failure, const QString& english)
        : BatteryReportException(std::move(failure), english)
    {}
};

// A program or file the service needed failed; what() is the platform's own account, in English.
class PlatformError : public KindedError {
public:
    using KindedError::KindedError;
};

// This PC's file or folder `subject` could not be read, `why` in the system's words.
[[nodiscard]] inline PlatformError unreadableAt(const QString& subject, const QString& why,
                                                bool folder = false)
{
    return PlatformError(
        ReadFailure{
            .kind = ReadFailure::Kind::unreadable, .folder = folder, .detail = why, .subject = subject},
        QStringLiteral("cannot read ") + subject + QStringLiteral(": ") + why);
}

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
    } catch (const KindedError& e) {
        return e.failure();
    } catch (...) {
        return ReadFailure::text(failureText(std::current_exception()));
    }
}

} // namespace ampora
