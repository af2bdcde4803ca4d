#include "logic/report/sysfs_report_service.h"

#include "logic/report/report_page_store.h"

#include <QCoro/QCoroFuture>
#include <QDesktopServices>
#include <QDir>
#include <QException>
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
    QFuture<BatteryReportData> reading = QtConcurrent::run(readBatteriesAt, root_);
    co_return co_await unwrapped(std::move(reading));
}

QCoro::Task<void> SysfsReportService::openFullReport() const
{
    // Texts and time are taken here, on the caller's thread; only the kernel reads go to a worker.
    const BatteryPageTexts texts = options_.pageTexts ? options_.pageTexts() : BatteryPageTexts{};
    QFuture<BatteryPageData> reading = QtConcurrent::run(readPageAt, root_);
    BatteryPageData data = co_await unwrapped(std::move(reading));
    data.generatedAt = options_.clock ? options_.clock() : QDateTime::currentDateTime();

    const QString folder = options_.reportFolder.isEmpty() ? defaultReportFolder() : options_.reportFolder;
    const QString path = storeReportPage(folder, buildBatteryReportPage(data, texts));
    const QUrl url = QUrl::fromLocalFile(path);
    const bool opened = options_.openUrl ? options_.openUrl(url) : QDesktopServices::openUrl(url);
    if (!opened) {
        throw PlatformError(QStringLiteral("no program could open the battery report; it is saved as ") +
                            QDir::toNativeSeparators(path));
    }
}

} // namespace ampora
