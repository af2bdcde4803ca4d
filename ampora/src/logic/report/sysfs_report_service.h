#pragma once

#include "logic/report/battery_report_service.h"

namespace ampora {

// Reads the batteries from the kernel's power_supply class under a sysfs root (normally /sys).
class SysfsReportService final : public BatteryReportService {
public:
    explicit SysfsReportService(QString sysfsRoot = defaultRoot());

    // AMPORA_SYSFS_ROOT when set, else /sys.
    [[nodiscard]] static QString defaultRoot();

    [[nodiscard]] QCoro::Task<BatteryReportData> load() const override;
    [[nodiscard]] QCoro::Task<void> openFullReport() const override;

    [[nodiscard]] const QString& root() const { return root_; }

private:
    QString root_;
};

// The synchronous read behind load(); never fails, unreadable values are left absent.
[[nodiscard]] BatteryReportData readSysfsBatteries(const QString& sysfsRoot);

// The power_supply folders that are system batteries (not a mouse's or keyboard's), in name order.
[[nodiscard]] QStringList sysfsBatteryFolders(const QString& sysfsRoot);

// One attribute's text, trimmed; nothing when missing, empty or unreadable.
[[nodiscard]] std::optional<QString> readSysfsText(const QString& folder, const QString& attribute);

// One attribute as an integer; nothing when missing, unreadable or not a number.
[[nodiscard]] std::optional<std::int64_t> readSysfsInteger(const QString& folder, const QString& attribute);

} // namespace ampora
