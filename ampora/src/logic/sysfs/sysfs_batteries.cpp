// The synchronous reading of the batteries under a sysfs root, apart from the service that runs it on a
// worker.
#include "logic/sysfs/sysfs_batteries.h"

#include "logic/models/report_errors.h"
#include "logic/sysfs/power_supply_attributes.h"

#include <QDate>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace ampora {
namespace {

Q_LOGGING_CATEGORY(lcSysfs, "ampora.sysfs")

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

// The kernel's status words (power_supply's POWER_SUPPLY_STATUS_*).
[[nodiscard]] ChargeStatus chargeStatusOf(const std::optional<QString>& status)
{
    if (status == QStringLiteral("Charging")) {
        return ChargeStatus::charging;
    }
    if (status == QStringLiteral("Discharging")) {
        return ChargeStatus::discharging;
    }
    if (status == QStringLiteral("Full")) {
        return ChargeStatus::full;
    }
    if (status == QStringLiteral("Not charging")) {
        return ChargeStatus::notCharging;
    }
    return ChargeStatus::unknown;
}

// An attribute's text, trimmed; nothing when missing, empty or unreadable.
[[nodiscard]] std::optional<QString> textOf(const std::optional<QByteArray>& bytes)
{
    if (!bytes) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(*bytes).trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text;
}

[[nodiscard]] std::optional<QString> readText(const SysfsReader& sys, const QString& folder,
                                              const QString& attribute)
{
    return textOf(sys.read(folder + u'/' + attribute));
}

BatteryInfo readBattery(const SysfsReader& sys, const QString& folder)
{
    BatteryInfo info =
        batteryFromAttributes([&](const QString& attribute) { return sys.read(folder + u'/' + attribute); });
    info.slot = folder.section(u'/', -1);
    return info;
}

[[nodiscard]] std::optional<QString> readProductName(const SysfsReader& sys)
{
    return readText(sys, QStringLiteral("class/dmi/id"), QStringLiteral("product_name"));
}

// The machine's power supplies in one listing: the folders (relative to the root) that are system batteries,
// not a mouse's or keyboard's, in name order, one battery reached through two links listed once; and
// whether any mains or USB supply of the machine is online, unknown when none says.
struct Supplies {
    QStringList batteries;
    std::optional<bool> onMains;
};

[[nodiscard]] Supplies readSupplies(const SysfsReader& sys, const QString& root)
{
    const SysfsListing supplies = sys.list(kSupplies);
    const QString listed = root + u'/' + kSupplies;
    if (!supplies.failure.isEmpty()) {
        throw unreadableAt(listed, supplies.failure, true);
    }
    // A machine has a handful of power supplies: a folder with more is no sysfs, and some of its batteries
    // would be left out without a word.
    if (supplies.cut) {
        throw PlatformError(
            ReadFailure{.kind = ReadFailure::Kind::tooManyEntries, .folder = true, .subject = listed},
            QStringLiteral("cannot read ") + listed +
                QStringLiteral(": it holds more than %1 entries, more than any machine has")
                    .arg(SysfsReader::kMaxFolderEntries));
    }
    Supplies found;
    std::set<QString> seen;
    for (const SysfsEntry& entry : supplies.entries) {
        const QString folder = kSupplies + u'/' + entry.name;
        if (!entry.isFolder) {
            continue;
        }
        const auto type = readText(sys, folder, QStringLiteral("type"));
        // Wireless mice and keyboards are batteries too, and a mouse's cable a supply, but of another device.
        if ((type != QStringLiteral("Battery") && type != QStringLiteral("Mains") &&
             type != QStringLiteral("USB")) ||
            readText(sys, folder, QStringLiteral("scope")) == QStringLiteral("Device")) {
            continue;
        }
        if (type != QStringLiteral("Battery")) {
            const auto online = readText(sys, folder, QStringLiteral("online"));
            if (online == QStringLiteral("1") || online == QStringLiteral("2")) { // 2: online on a USB-C mode
                found.onMains = true;
            } else if (online == QStringLiteral("0") && !found.onMains) {
                found.onMains = false;
            }
            continue;
        }
        const auto identity = sys.identity(folder);
        if (identity && seen.insert(*identity).second) {
            found.batteries << folder;
        }
    }
    return found;
}

// Every attribute file of one power_supply folder, in name order; sub-folders and links to them are not
// attributes.
[[nodiscard]] std::vector<SysfsAttribute> readAttributes(const SysfsReader& sys, const QString& folder)
{
    std::vector<SysfsAttribute> attributes;
    const SysfsListing listing = sys.list(folder);
    for (const SysfsEntry& entry : listing.entries) {
        if (!entry.isFolder) {
            attributes.push_back(SysfsAttribute{entry.name, readText(sys, folder, entry.name)});
        }
    }
    // A crowded folder still shows every attribute the page knows, read by name; only unknown ones can
    // be missing, and the log says so.
    if (listing.cut) {
        qCWarning(lcSysfs).noquote() << folder << "holds more than" << SysfsReader::kMaxFolderEntries
                                     << "entries; the page shows the known attributes and the first others";
        std::set<QString> listed;
        for (const SysfsEntry& entry : listing.entries) {
            listed.insert(entry.name);
        }
        for (const PowerSupplyAttribute& documented : documentedAttributes()) {
            const QString name = documented.name.toString();
            if (!listed.contains(name)) {
                if (auto value = sys.read(folder + u'/' + name)) {
                    attributes.push_back(SysfsAttribute{name, textOf(value)});
                }
            }
        }
    }
    return attributes;
}

} // namespace

BatteryInfo batteryFromAttributes(const std::function<std::optional<QByteArray>(const QString&)>& attribute,
                                  const QDate& readOn)
{
    const auto text = [&](const char* name) { return textOf(attribute(QString::fromLatin1(name))); };
    // Nothing when missing, unreadable or not a number.
    const auto integer = [&](const char* name) -> std::optional<std::int64_t> {
        const auto t = text(name);
        bool ok = false;
        const qlonglong value = t ? t->toLongLong(&ok) : 0;
        return ok ? std::optional<std::int64_t>(value) : std::nullopt;
    };
    BatteryInfo info;
    info.manufacturer = text("manufacturer");
    info.serialNumber = text("serial_number");
    info.model = text("model_name");
    info.chemistry = text("technology");
    if (info.chemistry == QStringLiteral("Unknown")) {
        info.chemistry.reset();
    }

    // What a figure was read from, where a number the kernel took held more than digits, as a report's is.
    const auto readFrom = [&](Figure figure, const char* name) {
        if (const auto t = text(name)) {
            info.readFrom.set(figure, FigureTexts::worthNoting(*t));
        }
    };
    const auto energyDesign = nonNegative(integer("energy_full_design"));
    const auto energyFull = nonNegative(integer("energy_full"));
    const bool energy = energyDesign || energyFull;
    if (energy) {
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
    if (info.designCapacity) {
        readFrom(Figure::designCapacity, energy ? "energy_full_design" : "charge_full_design");
    }
    if (info.fullChargeCapacity) {
        readFrom(Figure::fullChargeCapacity, energy ? "energy_full" : "charge_full");
    }

    const auto year = integer("manufacture_year");
    const auto month = integer("manufacture_month");
    const auto day = integer("manufacture_day");
    if (year && month && day && possibleManufactureYear(*year, readOn.year())) {
        const QDate date(static_cast<int>(*year), static_cast<int>(std::clamp<std::int64_t>(*month, 0, 13)),
                         static_cast<int>(std::clamp<std::int64_t>(*day, 0, 32)));
        if (date.isValid()) {
            info.manufactureDate = date.toString(Qt::ISODate);
        }
    }

    // The generic name first, then the older one some drivers still use; only a percentage counts.
    for (const char* name : {"charge_control_end_threshold", "charge_stop_threshold"}) {
        const auto end = integer(name);
        if (end && *end >= 0 && *end <= 100) {
            info.chargeEndThreshold = end;
            break;
        }
    }

    // The kernel's own percentage where the driver gives one, else what the stored energy or charge says.
    if (const auto level = integer("capacity"); level && *level >= 0 && *level <= 100) {
        info.chargePercent = static_cast<int>(*level);
    } else {
        for (const auto& [nowName, fullName] :
             {std::pair{"energy_now", "energy_full"}, {"charge_now", "charge_full"}}) {
            const auto now = nonNegative(integer(nowName));
            const auto full = nonNegative(integer(fullName));
            // Rounded, and never past full: a cell stored over its last full charge is full.
            if (now && full && *full > 0) {
                info.chargePercent =
                    static_cast<int>(std::min(100.0, std::round(100.0 * double(*now) / double(*full))));
                break;
            }
        }
    }
    info.chargeStatus = chargeStatusOf(text("status"));

    const auto cycles = nonNegative(integer("cycle_count"));
    if (cycles && *cycles > 0) { // 0 means the driver does not count cycles
        info.cycleCount = cycles;
        readFrom(Figure::cycleCount, "cycle_count");
    }
    return info;
}

BatteryReportData readSysfsBatteries(const QString& sysfsRoot, SysfsConfinement confinement)
{
    const SysfsReader sys(sysfsRoot, confinement);
    BatteryReportData data;
    const Supplies supplies = readSupplies(sys, sysfsRoot);
    for (const QString& folder : supplies.batteries) {
        data.batteries.push_back(readBattery(sys, folder));
    }
    data.productName = readProductName(sys);
    data.onMains = supplies.onMains;
    return data;
}

BatteryPageData readSysfsBatteryPage(const QString& sysfsRoot, SysfsConfinement confinement)
{
    const SysfsReader sys(sysfsRoot, confinement);
    BatteryPageData data;
    for (const QString& folder : readSupplies(sys, sysfsRoot).batteries) {
        data.batteries.push_back(
            BatteryDetails{folder.section(u'/', -1), readBattery(sys, folder), readAttributes(sys, folder)});
    }
    data.productName = readProductName(sys);
    return data;
}

} // namespace ampora
