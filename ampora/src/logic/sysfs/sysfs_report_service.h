#pragma once

#include "logic/report/battery_report_service.h"
#include "logic/sysfs/battery_details.h"
#include "logic/sysfs/sysfs_reader.h"

#include <QDateTime>
#include <QUrl>
#include <chrono>
#include <functional>

namespace ampora {

// Reads the batteries from the kernel's power_supply class under a sysfs root (normally /sys).
class SysfsReportService final : public BatteryReportService {
public:
    // What openFullReport() relies on outside the kernel; each left empty takes the real one.
    struct Options {
        QString reportFolder; // defaultReportFolder()
        // Hands the written page to the user's browser; false when nothing took it. None: nothing does.
        std::function<bool(const QUrl&)> openUrl;
        // The page's HTML for what was read, in the language of the moment. None: no page to write.
        std::function<QString(const BatteryPageData&)> renderPage;
        std::function<QDateTime()> clock; // the current local time
        // The capacity history of the page and the cards, read on a worker thread: historyLogPath()'s log.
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
    // Whether `root` is this machine's own tree, /sys: the one test of it, for the log it reads, records
    // to, and offers the daily reading for. Any other is a stand-in whose batteries are not this machine's.
    [[nodiscard]] static bool isThisMachine(const QString& root);

    [[nodiscard]] QCoro::Task<BatteryReportData> load() const override;
    [[nodiscard]] QCoro::Task<std::vector<BatteryHistory>>
    readHistory(const BatteryReportData& data) const override;
    // Writes the detailed page to the report folder and hands it to the default browser; fails with
    // PlatformError when it cannot be made or written or nothing would open it.
    [[nodiscard]] QCoro::Task<void> openFullReport() const override;

    [[nodiscard]] const QString& root() const { return root_; }
    // The capacity log of the machine under the root: this machine's own under /sys, else the stand-in
    // tree's ampora-history.jsonl, read only, so that a sample machine can carry a past of its own.
    [[nodiscard]] QString historyLogPath() const;

private:
    QString root_;
    Options options_;
};

// Where readings of the batteries under `sysfsRoot` are recorded: the user's log for this machine, nothing
// for a stand-in tree.
[[nodiscard]] QString thisMachineLogPath(const QString& sysfsRoot = SysfsReportService::defaultRoot());

} // namespace ampora
