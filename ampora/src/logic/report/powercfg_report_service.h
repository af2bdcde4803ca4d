#pragma once

#include "logic/report/battery_report_service.h"
#include "logic/report/system_power.h"

#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

namespace ampora {

// Runs `powercfg /batteryreport` into the temporary folder and reads its XML back.
class PowercfgReportService final : public BatteryReportService {
public:
    struct Options {
        QString powercfg = QStringLiteral("powercfg");
        QString explorer = QStringLiteral("explorer.exe");
        QString tempFolder; // empty: the system's temporary folder
        // powercfg takes seconds; one that runs this long has hung and is stopped.
        std::chrono::milliseconds toolLimit = std::chrono::minutes(2);
        // The system's power status (GetSystemPowerStatus); none leaves the moment's figures unknown.
        std::function<SystemPowerStatus()> powerStatus = {};
    };

    PowercfgReportService();
    explicit PowercfgReportService(Options options);

    [[nodiscard]] QCoro::Task<BatteryReportData> load() const override;
    // The report says nothing of the moment: the system's power status does, without running powercfg.
    [[nodiscard]] QCoro::Task<BatteryReportData> readMomentary(BatteryReportData last) const override;
    [[nodiscard]] QCoro::Task<void> openFullReport() const override;
    // powercfg's own detailed HTML report, made in the temporary folder and read back whole. Throws
    // BatteryReportException when the tool leaves no regular file there or one over kMaxHtmlReportBytes.
    [[nodiscard]] QCoro::Task<QByteArray> fullReportPage() const;

    static constexpr qint64 kMaxHtmlReportBytes = qint64(64) * 1024 * 1024;

    [[nodiscard]] QString xmlPath() const;
    [[nodiscard]] QString htmlPath() const;

private:
    // Runs powercfg into htmlPath(); yields its exit code, or nothing when it was stopped at the limit.
    [[nodiscard]] QCoro::Task<std::optional<int>> writeHtmlReport() const;

    Options options_;
};

} // namespace ampora
