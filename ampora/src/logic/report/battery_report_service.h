#pragma once

#include "app/locale/vantrel_locale.h"
#include "logic/models/battery_info.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace ampora {

// A failure the report service understands; its text is shown to the user as it is.
class BatteryReportException : public std::runtime_error {
public:
    explicit BatteryReportException(const QString& message) : std::runtime_error(message.toStdString()) {}
    [[nodiscard]] QString message() const { return QString::fromStdString(what()); }
};

// A program or file the service needed failed; what() is the platform's own account.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Where the battery data comes from: the system's report tool on Windows, the kernel on Linux.
class BatteryReportService {
public:
    virtual ~BatteryReportService() = default;

    [[nodiscard]] virtual QCoro::Task<BatteryReportData> load() const = 0;
    // Produces the detailed report and hands it to the user's default program.
    [[nodiscard]] virtual QCoro::Task<void> openFullReport() const = 0;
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

// The service of the platform Ampora was built for. `interfaceLanguage` names the language that pages
// written by Ampora itself speak (English without it); the system's own report tool speaks the system's.
[[nodiscard]] std::shared_ptr<BatteryReportService>
makePlatformReportService(std::function<vantrel::VantrelLocale()> interfaceLanguage = {});

} // namespace ampora
