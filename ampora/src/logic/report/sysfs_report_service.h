#pragma once

#include "logic/report/battery_report_page.h"
#include "logic/report/battery_report_service.h"

#include <QUrl>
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
    };

    explicit SysfsReportService(QString sysfsRoot = defaultRoot(), Options options = {});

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

// The synchronous read behind load(); never fails, unreadable values are left absent.
[[nodiscard]] BatteryReportData readSysfsBatteries(const QString& sysfsRoot);

// The power_supply folders that are system batteries (not a mouse's or keyboard's), in name order.
[[nodiscard]] QStringList sysfsBatteryFolders(const QString& sysfsRoot);

// What the detailed page shows: every system battery with all its attributes, and the product name.
// Never fails; generatedAt is left for the caller.
[[nodiscard]] BatteryPageData readSysfsBatteryPage(const QString& sysfsRoot);

// Every attribute file of one power_supply folder, in name order; sub-folders and links to them are not
// attributes.
[[nodiscard]] std::vector<SysfsAttribute> readSysfsAttributes(const QString& folder);

// One attribute's text, trimmed; nothing when missing, empty or unreadable.
[[nodiscard]] std::optional<QString> readSysfsText(const QString& folder, const QString& attribute);

// One attribute as an integer; nothing when missing, unreadable or not a number.
[[nodiscard]] std::optional<std::int64_t> readSysfsInteger(const QString& folder, const QString& attribute);

} // namespace ampora
