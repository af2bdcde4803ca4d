#pragma once

#include "logic/models/battery_info.h"
#include "logic/models/report_errors.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace ampora {

// Where the battery data comes from: the system's report tool on Windows, the kernel on Linux.
class BatteryReportService {
public:
    virtual ~BatteryReportService() = default;

    [[nodiscard]] virtual QCoro::Task<BatteryReportData> load() const = 0;
    // `last` with its charge levels, charge states and mains read again, for a window that stays current;
    // a source whose whole read is cheap reads everything again. Failures reach the caller.
    [[nodiscard]] virtual QCoro::Task<BatteryReportData> readMomentary(BatteryReportData last) const
    {
        Q_UNUSED(last);
        co_return co_await load();
    }
    // The capacity histories behind `data`'s cards: the report's own, or this machine's log where the source
    // keeps one. Failures reach the caller.
    [[nodiscard]] virtual QCoro::Task<std::vector<BatteryHistory>>
    readHistory(const BatteryReportData& data) const
    {
        co_return data.history;
    }
    // Produces the detailed report and hands it to the user's default program.
    [[nodiscard]] virtual QCoro::Task<void> openFullReport() const = 0;
};

} // namespace ampora
