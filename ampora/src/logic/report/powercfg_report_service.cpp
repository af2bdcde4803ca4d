/*
 * Gets battery data out of Windows' powercfg tool by letting it write a file into a temporary
 * folder and then reading that file. Whether a run succeeded is judged by the file: a nonzero exit
 * code alone is no failure, while a run stopped at the time limit is one wherever a report is read
 * back. The XML route feeds the parsed report and then lays the current power status over it; the
 * HTML route either opens the page in Explorer or returns its bytes. Old output is removed before
 * a run whose file will be read, so that its presence afterwards means something.
 */
#include "logic/report/powercfg_report_service.h"

#include "logic/report/child_program.h"
#include "logic/report/report_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ampora {
namespace {

// Gives the path in the platform's own form, as it goes onto a command line: on Windows "C:/Temp"
// and "a.xml" become "C:\Temp\a.xml".
[[nodiscard]] QString joinPath(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

const QString kPowercfg = QStringLiteral("powercfg");

[[nodiscard]] BatteryReportException stoppedAtLimit(std::chrono::milliseconds limit)
{
    // The cast drops fractions: two minutes give 120, but 1500 ms would be reported as 1 s.
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
    return BatteryReportException(
        ReadFailure{.kind = ReadFailure::Kind::programTimeout, .limit = seconds, .subject = kPowercfg},
        QStringLiteral("powercfg was stopped after running for %1 s without finishing").arg(seconds));
}

[[nodiscard]] BatteryReportException leftNoReport(int exitCode)
{
    return BatteryReportException(
        ReadFailure{.kind = ReadFailure::Kind::programExited, .subject = kPowercfg, .exitCode = exitCode},
        QStringLiteral("powercfg exited with ") + QString::number(exitCode) +
            QStringLiteral(" and produced no report"));
}

[[nodiscard]] BatteryReportException pageTooLarge()
{
    // The limit is handed on in MiB, 67108864 / 1048576 = 64. The message spells out the same 64,
    // so it has to change together with kMaxHtmlReportBytes.
    return BatteryReportException(
        ReadFailure{.kind = ReadFailure::Kind::programTooMuch,
                    .limit = PowercfgReportService::kMaxHtmlReportBytes / (1024 * 1024),
                    .subject = kPowercfg},
        QStringLiteral("powercfg's report is larger than 64 MiB"));
}

} // namespace

PowercfgReportService::PowercfgReportService() : PowercfgReportService(Options{}) {}

PowercfgReportService::PowercfgReportService(Options options) : options_(std::move(options))
{
    // Settled once here, so both report paths stay in the same folder for the life of the service.
    if (options_.tempFolder.isEmpty()) {
        options_.tempFolder = QDir::tempPath();
    }
}

QString PowercfgReportService::xmlPath() const
{
    return joinPath(options_.tempFolder, QStringLiteral("vantrel_battery_report.xml"));
}

QString PowercfgReportService::htmlPath() const
{
    return joinPath(options_.tempFolder, QStringLiteral("vantrel_battery_report.html"));
}

// The coroutine reads options_ again after it resumes, so the service must outlive the task.
QCoro::Task<BatteryReportData> PowercfgReportService::load() const
{
    const QString path = xmlPath();
    if (QFile::exists(path)) {
        QFile::remove(path); // Best effort: a stale file is simply read again below.
    }
    const QStringList arguments{QStringLiteral("/batteryreport"), QStringLiteral("/xml"),
                                QStringLiteral("/output"), path};
    const std::optional<int> exitCode =
        (co_await runProgram(options_.powercfg, arguments, options_.toolLimit)).exitCode;
    if (!exitCode) {
        throw stoppedAtLimit(options_.toolLimit); // what it may have left is not a whole report
    }
    // exitCode holds a value from here on, as the empty case has thrown above.
    if (!QFile::exists(path)) {
        throw leftNoReport(*exitCode);
    }
    // This machine's own powercfg output, not a file a user chose: read as it always was.
    BatteryReportData data = readBatteryReportFile(path, ReportRoot::any);
    if (options_.powerStatus) {
        withSystemPowerStatus(data, options_.powerStatus());
    }
    co_return data;
}

QCoro::Task<BatteryReportData> PowercfgReportService::readMomentary(BatteryReportData last) const
{
    // Only the power status is laid over the caller's last data; with no status source that data
    // comes back unchanged.
    if (options_.powerStatus) {
        withSystemPowerStatus(last, options_.powerStatus());
    }
    co_return last;
}

QCoro::Task<std::optional<int>> PowercfgReportService::writeHtmlReport() const
{
    // Without /xml powercfg writes its report as HTML.
    const QStringList arguments{QStringLiteral("/batteryreport"), QStringLiteral("/output"), htmlPath()};
    co_return (co_await runProgram(options_.powercfg, arguments, options_.toolLimit)).exitCode;
}

QCoro::Task<void> PowercfgReportService::openFullReport() const
{
    co_await writeHtmlReport(); // its exit code tells nothing more than the file
    const QString path = htmlPath();
    if (QFile::exists(path)) {
        const QStringList openArguments{path};
        co_await runProgram(options_.explorer, openArguments, options_.toolLimit);
    }
}

QCoro::Task<QByteArray> PowercfgReportService::fullReportPage() const
{
    const QString path = htmlPath();
    // exists() follows links and is false for a dangling one, so the link itself is tested for as
    // well.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        QFile::remove(path); // Best effort: a stale page left here is refused below, not handed on.
    }
    const std::optional<int> exitCode = co_await writeHtmlReport();
    if (!exitCode) {
        throw stoppedAtLimit(options_.toolLimit);
    }
    // Built after the run, because QFileInfo caches what it learns about a file.
    const QFileInfo info(path);
    // Not a link, a pipe or a device: whatever sits here is read as a plain file of bounded size, or not at
    // all.
    if (!info.exists() || info.isSymLink() || !info.isFile()) {
        throw leftNoReport(*exitCode);
    }
    if (info.size() > kMaxHtmlReportBytes) {
        throw pageTooLarge();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw unreadableAt(path, file.errorString());
    }
    // Asks for one byte over the limit: a file that grew after the size check then yields 67108865
    // bytes and is refused instead of being cut short unnoticed.
    QByteArray page = file.read(kMaxHtmlReportBytes + 1);
    if (page.size() > kMaxHtmlReportBytes) {
        throw pageTooLarge();
    }
    co_return page;
}

} // namespace ampora
