#include "logic/platform/daily_reading.h"

#include "logic/models/report_errors.h"
#include "logic/models/visible_text.h"
#include "logic/report/child_program.h"

#include <QDir>
#include <QFileInfo>

namespace ampora {
namespace {

// What systemctl says is a line or two; more is not read.
constexpr qint64 kMaxMessage = 2048;

[[nodiscard]] QString homeConfig()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    return (QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.config")) +
           QStringLiteral("/systemd/user");
}

// systemd's user unit search path, the packaged folders last (systemd.unit(5)).
[[nodiscard]] QStringList userUnitFolders()
{
    QStringList folders{homeConfig(), QStringLiteral("/etc/systemd/user")};
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    folders << (QDir::isAbsolutePath(dataHome) ? dataHome
                                               : QDir::homePath() + QStringLiteral("/.local/share")) +
                   QStringLiteral("/systemd/user");
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty()) {
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    }
    for (const QString& dir : dataDirs.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir)) {
            folders << dir + QStringLiteral("/systemd/user");
        }
    }
    folders << QStringLiteral("/usr/local/lib/systemd/user") << QStringLiteral("/usr/lib/systemd/user");
    return folders;
}

} // namespace

DailyReading::DailyReading() : DailyReading(Options{}) {}

DailyReading::DailyReading(Options options) : options_(std::move(options)) {}

bool DailyReading::installed() const
{
    const QStringList folders = options_.unitFolders.isEmpty() ? userUnitFolders() : options_.unitFolders;
    for (const QString& folder : folders) {
        if (QFileInfo(folder + u'/' + kUnit).isFile()) {
            return true;
        }
    }
    return false;
}

bool DailyReading::enabled() const
{
    const QString config = options_.configFolder.isEmpty() ? homeConfig() : options_.configFolder;
    // The timer's [Install] section links it under timers.target.
    return QFileInfo::exists(config + QStringLiteral("/timers.target.wants/") + kUnit);
}

QCoro::Task<void> DailyReading::enable() const
{
    const QStringList arguments{QStringLiteral("--user"), QStringLiteral("enable"), QStringLiteral("--now"),
                                kUnit};
    const ProgramEnd end = co_await runProgram(options_.systemctl, arguments, options_.limit, kMaxMessage);
    if (!end.exitCode) {
        throw PlatformError(QStringLiteral("systemctl did not finish"));
    }
    if (*end.exitCode != 0) {
        const QString said = withVisibleControls(QString::fromLocal8Bit(end.output).trimmed());
        throw PlatformError(said.isEmpty() ? QStringLiteral("systemctl exited with %1").arg(*end.exitCode)
                                           : said);
    }
}

} // namespace ampora
