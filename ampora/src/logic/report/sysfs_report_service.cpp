#include "logic/report/sysfs_report_service.h"

#include "logic/report/report_page_store.h"

#include <QCoro/QCoroFuture>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

namespace ampora {
namespace {

// Sysfs attributes are a page at most; anything longer is not a value we understand.
constexpr qint64 kMaxAttributeSize = 4096;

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

BatteryInfo readBattery(const QString& folder)
{
    BatteryInfo info;
    info.manufacturer = readSysfsText(folder, QStringLiteral("manufacturer"));
    info.chemistry = readSysfsText(folder, QStringLiteral("technology"));
    if (info.chemistry == QStringLiteral("Unknown")) {
        info.chemistry.reset();
    }

    const auto energyDesign = nonNegative(readSysfsInteger(folder, QStringLiteral("energy_full_design")));
    const auto energyFull = nonNegative(readSysfsInteger(folder, QStringLiteral("energy_full")));
    if (energyDesign || energyFull) {
        info.designCapacity = divided(energyDesign, 1000); // µWh → mWh
        info.fullChargeCapacity = divided(energyFull, 1000);
    } else {
        const auto chargeDesign = nonNegative(readSysfsInteger(folder, QStringLiteral("charge_full_design")));
        const auto chargeFull = nonNegative(readSysfsInteger(folder, QStringLiteral("charge_full")));
        const auto voltage = readSysfsInteger(folder, QStringLiteral("voltage_min_design"));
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

    const auto cycles = nonNegative(readSysfsInteger(folder, QStringLiteral("cycle_count")));
    if (cycles && *cycles > 0) { // 0 means the driver does not count cycles
        info.cycleCount = cycles;
    }
    return info;
}

[[nodiscard]] std::optional<QString> readProductName(const QString& sysfsRoot)
{
    return readSysfsText(sysfsRoot + QStringLiteral("/class/dmi/id"), QStringLiteral("product_name"));
}

} // namespace

std::optional<QString> readSysfsText(const QString& folder, const QString& attribute)
{
    QFile file(folder + u'/' + attribute);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kMaxAttributeSize);
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt; // drivers answer some reads with an error such as ENODEV
    }
    const QString text = QString::fromUtf8(bytes).trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::int64_t> readSysfsInteger(const QString& folder, const QString& attribute)
{
    const auto text = readSysfsText(folder, attribute);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = text->toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

QStringList sysfsBatteryFolders(const QString& sysfsRoot)
{
    const QDir supplies(sysfsRoot + QStringLiteral("/class/power_supply"));
    QStringList folders;
    const QStringList names =
        supplies.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString folder = supplies.filePath(name);
        if (readSysfsText(folder, QStringLiteral("type")) != QStringLiteral("Battery")) {
            continue;
        }
        // Wireless mice and keyboards are batteries too, but of another device.
        if (readSysfsText(folder, QStringLiteral("scope")) == QStringLiteral("Device")) {
            continue;
        }
        folders << folder;
    }
    return folders;
}

BatteryReportData readSysfsBatteries(const QString& sysfsRoot)
{
    BatteryReportData data;
    for (const QString& folder : sysfsBatteryFolders(sysfsRoot)) {
        data.batteries.push_back(readBattery(folder));
    }
    data.productName = readProductName(sysfsRoot);
    return data;
}

std::vector<SysfsAttribute> readSysfsAttributes(const QString& folder)
{
    std::vector<SysfsAttribute> attributes;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        attributes.push_back(SysfsAttribute{name, readSysfsText(folder, name)});
    }
    return attributes;
}

BatteryPageData readSysfsBatteryPage(const QString& sysfsRoot)
{
    BatteryPageData data;
    for (const QString& folder : sysfsBatteryFolders(sysfsRoot)) {
        data.batteries.push_back(
            BatteryDetails{QDir(folder).dirName(), readBattery(folder), readSysfsAttributes(folder)});
    }
    data.productName = readProductName(sysfsRoot);
    return data;
}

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
    co_return co_await QtConcurrent::run(readSysfsBatteries, root_);
}

QCoro::Task<void> SysfsReportService::openFullReport() const
{
    // Texts and time are taken here, on the caller's thread; only the kernel reads go to a worker.
    const BatteryPageTexts texts = options_.pageTexts ? options_.pageTexts() : BatteryPageTexts{};
    BatteryPageData data = co_await QtConcurrent::run(readSysfsBatteryPage, root_);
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
