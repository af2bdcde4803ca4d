#include "l10n/battery_page_texts.h"
#include "logic/report/sysfs_report_service.h"

namespace ampora {

std::shared_ptr<BatteryReportService>
makePlatformReportService(std::function<vantrel::VantrelLocale()> interfaceLanguage)
{
    SysfsReportService::Options options;
    if (interfaceLanguage) {
        // Asked on every call, so the page follows a language chosen after start.
        options.pageTexts = [language = std::move(interfaceLanguage)] {
            return batteryPageTextsFor(language());
        };
    }
    return std::make_shared<SysfsReportService>(SysfsReportService::defaultRoot(), std::move(options));
}

} // namespace ampora
