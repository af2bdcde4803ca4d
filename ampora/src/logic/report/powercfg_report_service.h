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
    // powercfg's own detailed HTML report, made in the temporary folder and read back whole. Throws
    // BatteryReportException when the tool leaves no regular file there or one over kMaxHtmlReportBytes.
    [[nodiscard]] QCoro::Task<QByteArray> fullReportPage() const;

    static constexpr qint64 kMaxHtmlReportBytes = qint64(64) * 1024 * 1024;

    [[nodiscard]] QString xmlPath() const;
    [[nodiscard]] QString htmlPath() const;

private:
    // Runs powercfg into htmlPath(); yields its exit code.
    [[nodiscard]] QCoro::Task<int> writeHtmlReport() const;

    Options options_;
};

// Runs a program without a shell, discards its output and yields its exit code;
// throws PlatformError when it cannot be started.
[[nodiscard]] QCoro::Task<int> runProgram(QString program, QStringList arguments);

} // namespace ampora
