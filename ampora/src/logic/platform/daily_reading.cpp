/*
 * Answers from the file system whether the user timer is present and linked, and turns it on
 * through systemctl. Both questions only look at paths, and no answer is kept, so each call sees
 * the current state. Empty option fields fall back to the folders worked out here. Enabling waits
 * on runProgram and reports failure by throwing PlatformError.
 */
#include "logic/platform/daily_reading.h"

#include "logic/models/report_errors.h"
#include "logic/models/visible_text.h"
#include "logic/report/child_program.h"
#include "platform/xdg_folders.h"

#include <QFileInfo>

namespace ampora {
namespace {

// What systemctl says is a line or two; more is not read.
constexpr qint64 kMaxMessage = 2048;

// Where systemd looks for the user's own units. Empty without a home: nothing is offered then.
[[nodiscard]] QString homeConfig()
{
    const QString config = vantrel::xdgBaseFolder("XDG_CONFIG_HOME", u".config");
    // An empty base stays empty; with the suffix it would name /systemd/user at the root.
    return config.isEmpty() ? QString() : config + QStringLiteral("/systemd/user");
}

// systemd's user unit search path, the packaged folders last (systemd.unit(5)).
[[nodiscard]] QStringList userUnitFolders()
{
    QStringList folders{QStringLiteral("/etc/systemd/user")};
    if (const QString config = homeConfig(); !config.isEmpty()) {
        folders.prepend(config);
    }
    if (const QString data = vantrel::xdgBaseFolder("XDG_DATA_HOME", u".local/share"); !data.isEmpty()) {
        folders << data + QStringLiteral("/systemd/user");
    }
    for (const QString& dir : vantrel::xdgDataDirs()) {
        folders << dir + QStringLiteral("/systemd/user");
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
        // isFile follows links: a linked unit counts, a dangling link or a folder of that name
        // does not.
        if (QFileInfo(folder + u'/' + kUnit).isFile()) {
            return true;
        }
    }
    return false;
}

bool DailyReading::enabled() const
{
    // With neither option nor home the answer is false. A link whose target is gone counts as not
    // enabled.
    const QString config = options_.configFolder.isEmpty() ? homeConfig() : options_.configFolder;
    // The timer's [Install] section links it under timers.target.
    return !config.isEmpty() && QFileInfo::exists(config + QStringLiteral("/timers.target.wants/") + kUnit);
}

QCoro::Task<void> DailyReading::enable() const
{
    const QStringList arguments{QStringLiteral("--user"), QStringLiteral("enable"), QStringLiteral("--now"),
                                kUnit};
    // A kept size above zero makes runProgram merge standard error into the output, so error
    // messages are caught too.
    const ProgramEnd end = co_await runProgram(options_.systemctl, arguments, options_.limit, kMaxMessage);
    // No exit code means the limit passed and the program was killed.
    if (!end.exitCode) {
        throw PlatformError(QStringLiteral("systemctl did not finish"));
    }
    // A crash arrives as -1 and fails here too.
    if (*end.exitCode != 0) {
        // Trimmed first, so output of blanks alone falls back to the exit code.
        const QString said = withVisibleControls(QString::fromLocal8Bit(end.output).trimmed());
        throw PlatformError(said.isEmpty() ? QStringLiteral("systemctl exited with %1").arg(*end.exitCode)
                                           : said);
    }
}

} // namespace ampora
