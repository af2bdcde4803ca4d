#pragma once

#include "logic/report/battery_report_service.h"

#include <QStringList>

namespace ampora {

// Runs `powercfg /batteryreport` into the temporary folder and reads its XML back.
class PowercfgReportService final : public BatteryReportService {
public:
    struct Options {
        QString powercfg = QStringLiteral("powercfg");
        QString explorer = QStringLiteral("explorer.exe");
        QString tempFolder; // empty: the system's temporary folder
    };

    PowercfgReportService();
    explicit PowercfgReportService(Options options);

    [[nodiscard]] QCoro::Task<BatteryReportData> load() const override;
    [[nodiscard]] QCoro::Task<void> openFullReport() const override;

    [[nodiscard]] QString xmlPath() const;
    [[nodiscard]] QString htmlPath() const;

private:
    Options options_;
};

// Runs a program without a shell, discards its output and yields its exit code;
// throws PlatformError when it cannot be started.
[[nodiscard]] QCoro::Task<int> runProgram(QString program, QStringList arguments);

} // namespace ampora
