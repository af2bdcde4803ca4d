#include "logic/sysfs/sysfs_report_service.h"

#include "logic/history/history_log.h"
#include "logic/report/report_page_store.h"
#include "logic/sysfs/sysfs_batteries.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QException>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace ampora {
namespace {

// A failure inside a worker reaches the awaiting side wrapped; hand on the failure itself, so its message
// is what the user reads.
BatteryReportData readBatteriesAt(const QString& root)
{
    return readSysfsBatteries(root);
}

BatteryPageData readPageAt(const QString& root)
{
    return readSysfsBatteryPage(root);
}

// The workers' own pool, never destroyed: a read stuck in a driver must not hold the process at exit, as the
// global pool's wait would.
[[nodiscard]] QThreadPool* readerPool()
{
    static auto* const pool = new QThreadPool;
    return pool;
}

template <typename T> QCoro::Task<T> unwrapped(QFuture<T> future)
{
    try {
        co_return co_await future;
    } catch (const QUnhandledException& e) {
        if (e.exception()) {
            std::rethrow_exception(e.exception());
        }
        throw;
    }
}

} // namespace

SysfsReportService::SysfsReportService(QString sysfsRoot)
    : SysfsReportService(std::move(sysfsRoot), Options{})
{}

SysfsReportService::SysfsReportService(QString sysfsRoot, Options options)
    : root_(std::move(sysfsRoot)), options_(std::move(options))
{}

QString SysfsReportService::defaultRoot()
{
    const QString fromEnvironment = qEnvironmentVariable("AMPORA_SYSFS_ROOT");
    return fromEnvironment.isEmpty() ? QStringLiteral("/sys") : fromEnvironment;
}

QCoro::Task<BatteryReportData> SysfsReportService::load() const
{
    // Battery drivers may take a while to answer; keep that off the UI thread.
    // Built outside the co_await: GCC 12 destroys temporaries inside one twice.
    QFuture<BatteryReportData> reading = QtConcurrent::run(
        readerPool(), options_.readBatteries ? options_.readBatteries : readBatteriesAt, root_);
    QFutureWatcher<BatteryReportData> watcher;
    watcher.setFuture(reading);
    if (!reading.isFinished() &&
        !co_await qCoro(&watcher, &QFutureWatcherBase::finished, options_.readLimit)) {
        // The worker cannot be stopped; it ends on its own and its result goes nowhere.
        const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(options_.readLimit).count();
        throw BatteryReportException(
            ReadFailure{.kind = ReadFailure::Kind::driversTimeout, .limit = seconds},
            QStringLiteral("the battery drivers did not answer within %1 s").arg(seconds));
    }
    co_return co_await unwrapped(std::move(reading));
}

bool SysfsReportService::isThisMachine(const QString& root)
{
    return QDir::cleanPath(root) == QStringLiteral("/sys");
}

QString SysfsReportService::historyLogPath() const
{
    return isThisMachine(root_) ? defaultHistoryLogPath() : root_ + QStringLiteral("/ampora-history.jsonl");
}

QString thisMachineLogPath(const QString& sysfsRoot)
{
    return SysfsReportService::isThisMachine(sysfsRoot) ? defaultHistoryLogPath() : QString();
}

QCoro::Task<std::vector<BatteryHistory>> SysfsReportService::readHistory(const BatteryReportData&) const
{
    QFuture<std::vector<BatteryHistory>> reading =
        QtConcurrent::run(readerPool(), [path = historyLogPath(), readHistory = options_.readHistory] {
            return readHistory ? readHistory() : readHistoryLog(path);
        });
    co_return co_await unwrapped(std::move(reading));
}

QCoro::Task<void> SysfsReportService::openFullReport() const
{
    if (!options_.renderPage) {
        throw PlatformError(QStringLiteral("this program does not write the battery report"));
    }
    QFuture<BatteryPageData> reading = QtConcurrent::run(
        readerPool(), [root = root_, path = historyLogPath(), readHistory = options_.readHistory] {
            BatteryPageData page = readPageAt(root);
            page.history = readHistory ? readHistory() : readHistoryLog(path);
            return page;
        });
    BatteryPageData data = co_await unwrapped(std::move(reading));
    data.generatedAt = options_.clock ? options_.clock() : QDateTime::currentDateTime();

    const QString folder = options_.reportFolder.isEmpty() ? defaultReportFolder() : options_.reportFolder;
    // Rendered here, on the caller's thread, in the language of the moment; only the kernel reads go to a
    // worker.
    const QString path = storeReportPage(folder, options_.renderPage(data));
    const QUrl url = QUrl::fromLocalFile(path);
    if (!options_.openUrl || !options_.openUrl(url)) {
        throw ReportNotOpened(QDir::toNativeSeparators(path));
    }
}

} // namespace ampora
