#pragma once

#include "logic/report/battery_report_page.h"
#include "logic/report/battery_report_service.h"
#include "logic/report/sysfs_reader.h"

#include <QUrl>
#include <chrono>
#include <functional>

namespace ampora {

// Reads the batteries from the kernel's power_supply class under a sysfs root (normally /sys).
class SysfsReportService final : public BatteryReportService {
public:
    // What openFullReport() relies on outside the kernel; each left empty takes the real one.
    struct Options {
        QString reportFolder;                        // defaultReportFolder()
        std::function<bool(const QUrl&)> openUrl;    // QDesktopServices::openUrl; false when nothing took it
        std::function<BatteryPageTexts()> pageTexts; // English; asked on each call, so a new language shows
        std::function<QDateTime()> clock;            // the current local time
        // The page's capacity history, read on a worker thread: this machine's log.
        std::function<std::vector<BatteryHistory>()> readHistory = {};
        // The kernel reads behind load(), on a worker thread: readSysfsBatteries.
        std::function<BatteryReportData(const QString& root)> readBatteries;
        // Drivers answer in milliseconds; past this the load fails instead of spinning on.
        std::chrono::milliseconds readLimit = std::chrono::minutes(1);
    };

    explicit SysfsReportService(QString sysfsRoot = defaultRoot());
    SysfsReportService(QString sysfsRoot, Options options);

    // AMPORA_SYSFS_ROOT when set, else /sys.
    [[nodiscard]] static QString defaultRoot();

    [[nodiscard]] QCoro::Task<BatteryReportData> load() const override;
    // Writes the detailed page to the report folder and hands it to the default browser; fails with
    // PlatformError when it cannot be written or nothing would open it.
    [[nodiscard]] QCoro::Task<void> openFullReport() const override;

    [[nodiscard]] const QString& root() const { return root_; }

private:
    QString root_;
    Options options_;
};

// A battery's figures from its power_supply attributes; `attribute` gives one attribute's bytes by name,
// nothing when it is missing or unreadable. What readSysfsBatteries makes of each battery folder.
[[nodiscard]] BatteryInfo
batteryFromAttributes(const std::function<std::optional<QByteArray>(const QString& name)>& attribute);

// The synchronous read behind load(). Unreadable values are left absent; throws PlatformError when the root
// does not exist or is not a folder, or its class/power_supply folder exists but cannot be read. A root
// without that folder (a desktop, a container) has no battery.
[[nodiscard]] BatteryReportData readSysfsBatteries(const QString& sysfsRoot,
                                                   SysfsConfinement confinement = SysfsConfinement::kernel);

// What the detailed page shows: every system battery with all its attributes, and the product name. Fails
// as readSysfsBatteries does; generatedAt is left for the caller.
[[nodiscard]] BatteryPageData readSysfsBatteryPage(const QString& sysfsRoot,
                                                   SysfsConfinement confinement = SysfsConfinement::kernel);

} // namespace ampora
