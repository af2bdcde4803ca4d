#include "logic/report/report_file.h"

#include "logic/parser/battery_report_parser.h"
#include "logic/report/battery_report_service.h"

#include <QDir>
#include <QFile>

namespace ampora {
namespace {

[[noreturn]] void throwUnreadableFile(const QString& path, const QString& reason)
{
    throw PlatformError(QStringLiteral("cannot read ") + QDir::toNativeSeparators(path) +
                        QStringLiteral(": ") + reason);
}

} // namespace

BatteryReportData readBatteryReportFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throwUnreadableFile(path, file.errorString());
    }
    try {
        return parseBatteryReportStream(file);
    } catch (const XmlFormatError& e) {
        throw BatteryReportException(QStringLiteral("unreadable report: ") +
                                     QString::fromStdString(e.what()));
    } catch (const ReportReadError& e) {
        throwUnreadableFile(path, QString::fromStdString(e.what()));
    }
}

} // namespace ampora
