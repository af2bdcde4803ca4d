#include "logic/report/sysfs_report_service.h"

#include "logic/report/report_page_store.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QDesktopServices>
#include <QDir>
#include <QException>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <set>

namespace ampora {
namespace {

// A capacity or count that is negative is a driver fault, not a reading.
[[nodiscard]] std::optional<std::int64_t> nonNegative(std::optional<std::int64_t> v)
{
    return v && *v >= 0 ? v : std::nullopt;
}

// µAh × µV ÷ 10⁹ = mWh, without overflow.
[[nodiscard]] std::optional<std::int64_t> chargeToMwh(std::optional<std::int64_t> microAh,
                                                      std::int64_t microV)
{
    if (!microAh) {
        return std::nullopt;
    }
    std::int64_t product = 0;
    if (__builtin_mul_overflow(*microAh, microV, &product)) {
        return std::nullopt; // beyond any real battery
    }
    return product / 1'000'000'000;
}

[[nodiscard]] std::optional<std::int64_t> divided(std::optional<std::int64_t> v, std::int64_t by)
{
    return v ? std::optional(*v / by) : std::nullopt;
}

const QString kSupplies = QStringLiteral("class/power_supply");

// One attribute's text, trimmed; nothing when missing, empty or unreadable.
[[nodiscard]] std::optional<QString> readText(const SysfsReader& sys, const QString& folder,
                                              const QString& attribute)
{
    const auto bytes = sys.read(folder + u'/' + attribute);
    if (!bytes) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(*bytes).trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text;
}

// One attribute as an integer; nothing when missing, unreadable or not a number.
[[nodiscard]] std::optional<std::int64_t> readInteger(const SysfsReader& sys, const QString& folder,
                                                      const QString& attribute)
{
    const auto text = readText(sys, folder, attribute);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = text->toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

BatteryInfo readBattery(const SysfsReader& sys, const QString& folder)
{
    const auto text = [&](const char* attribute) {
        return readText(sys, folder, QString::fromLatin1(attribute));
    };
    const auto integer = [&](const char* attribute) {
        return readInteger(sys, folder, QString::fromLatin1(attribute));
    };
    BatteryInfo info;
    info.manufacturer = text("manufacturer");
    info.serialNumber = text("serial_number");
    info.model = text("model_name");
    info.chemistry = text("technology");
    if (info.chemistry == QStringLiteral("Unknown")) {
        info.chemistry.reset();
    }

    const auto energyDesign = nonNegative(integer("energy_full_design"));
    const auto energyFull = nonNegative(integer("energy_full"));
    if (energyDesign || energyFull) {
        info.designCapacity = divided(energyDesign, 1000); // µWh → mWh
        info.fullChargeCapacity = divided(energyFull, 1000);
    } else {
        const auto chargeDesign = nonNegative(integer("charge_full_design"));
        const auto chargeFull = nonNegative(integer("charge_full"));
        const auto voltage = integer("voltage_min_design");
        if (voltage && *voltage > 0) {
            info.designCapacity = chargeToMwh(chargeDesign, *voltage);
            info.fullChargeCapacity = chargeToMwh(chargeFull, *voltage);
        } else {
            // Without a voltage both stay in mAh: not energy, but their ratio is still the health.
            info.designCapacity = divided(chargeDesign, 1000);
            info.fullChargeCapacity = divided(chargeFull, 1000);
            info.capacityUnit = CapacityUnit::mAh;
        }
    }

    const auto cycles = nonNegative(integer("cycle_count"));
    if (cycles && *cycles > 0) { // 0 means the driver does not count cycles
        info.cycleCount = cycles;
    }
    return info;
}

[[nodiscard]] std::optional<QString> readProductName(const SysfsReader& sys)
{
    return readText(sys, QStringLiteral("class/dmi/id"), QStringLiteral("product_name"));
}

// The power_supply folders (relative to the root) that are system batteries, not a mouse's or keyboard's,
// in name order; one battery reached through two links is listed once.
[[nodiscard]] QStringList batteryFolders(const SysfsReader& sys, const QString& root)
{
    const SysfsListing supplies = sys.list(kSupplies);
    if (!supplies.failure.isEmpty()) {
        throw PlatformError(QStringLiteral("cannot read ") + root + u'/' + kSupplies + QStringLiteral(": ") +
                            supplies.failure);
    }
    QStringList folders;
    std::set<QString> seen;
    for (const SysfsEntry& entry : supplies.entries) {
        const QString folder = kSupplies + u'/' + entry.name;
        if (!entry.isFolder || readText(sys, folder, QStringLiteral("type")) != QStringLiteral("Battery")) {
            continue;
        }
        // Wireless mice and keyboards are batteries too, but of another device.
        if (readText(sys, folder, QStringLiteral("scope")) == QStringLiteral("Device")) {
            continue;
        }
        const auto identity = sys.identity(folder);
        if (!identity || !seen.insert(*identity).second) {
            continue;
        }
        folders << folder;
    }
    return folders;
}

// Every attribute file of one power_supply folder, in name order; sub-folders and links to them are not
// attributes.
[[nodiscard]] std::vector<SysfsAttribute> readAttributes(const SysfsReader& sys, const QString& folder)
{
    std::vector<SysfsAttribute> attributes;
    for (const SysfsEntry& entry : sys.list(folder).entries) {
        if (!entry.isFolder) {
            attributes.push_back(SysfsAttribute{entry.name, readText(sys, folder, entry.name)});
        }
    }
    return attributes;
}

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

BatteryReportData readSysfsBatteries(const QString& sysfsRoot, SysfsConfinement confinement)
{
    const SysfsReader sys(sysfsRoot, confinement);
    BatteryReportData data;
    for (const QString& folder : batteryFolders(sys, sysfsRoot)) {
        data.batteries.push_back(readBattery(sys, folder));
    }
    data.productName = readProductName(sys);
    return data;
}

BatteryPageData readSysfsBatteryPage(const QString& sysfsRoot, SysfsConfinement confinement)
{
    const SysfsReader sys(sysfsRoot, confinement);
    BatteryPageData data;
    for (const QString& folder : batteryFolders(sys, sysfsRoot)) {
        data.batteries.push_back(
            BatteryDetails{folder.section(u'/', -1), readBattery(sys, folder), readAttributes(sys, folder)});
    }
    data.productName = readProductName(sys);
    return data;
}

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
        throw BatteryReportException(
            QStringLiteral("the battery drivers did not answer within %1 s")
                .arg(std::chrono::duration_cast<std::chrono::seconds>(options_.readLimit).count()));
    }
    co_return co_await unwrapped(std::move(reading));
}

QCoro::Task<void> SysfsReportService::openFullReport() const
{
    // Texts and time are taken here, on the caller's thread; only the kernel reads go to a worker.
    const BatteryPageTexts texts = options_.pageTexts ? options_.pageTexts() : BatteryPageTexts{};
    QFuture<BatteryPageData> reading = QtConcurrent::run(readerPool(), readPageAt, root_);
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
