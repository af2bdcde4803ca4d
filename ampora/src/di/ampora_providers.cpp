#include "di/ampora_providers.h"

#include "app/locale/vantrel_locale_controller.h"
#include "l10n/cli_strings.h"
#include "logic/models/visible_text.h"
#include "logic/platform/platform_report_service.h"
#include "logic/platform/power_events.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "page/battery_page_texts.h"
#include "reports/read_reasons.h"

#include <QDesktopServices>

namespace ampora {
namespace {

// Worded as the list of reports words a row's reason, and again at each change of the language.
class InterfaceFailureWording final : public FailureWording {
public:
    explicit InterfaceFailureWording(std::shared_ptr<const vantrel::VantrelLocaleController> locale)
        : locale_(std::move(locale))
    {
        connect(locale_.get(), &vantrel::VantrelLocaleController::localeChanged, this,
                &FailureWording::changed);
    }

    [[nodiscard]] QString text(const ReadFailure& failure) const override
    {
        // Words from outside (a folder's name, the system's words) show their controls rather than obey
        // them: a U+202E in a path turned the rest of the line around.
        return withVisibleControls(reports::readFailureText(failure, cliStringsFor(locale_->locale())),
                                   LineFeeds::kept);
    }

private:
    std::shared_ptr<const vantrel::VantrelLocaleController> locale_;
};

} // namespace

const vantrel::Provider<BatteryReportService> batteryReportServiceProvider{[](vantrel::ProviderContainer& c) {
    SysfsReportService::Options page;
    // The language is asked on every page, so the page follows a language chosen after start.
    page.renderPage = [&c](const BatteryPageData& data) {
        // Reads through a captured reference, so the container must outlive the service that holds
        // this callback.
        return buildBatteryReportPage(data,
                                      batteryPageTextsFor(c.read(vantrel::vantrelLocaleProvider).locale()));
    };
    page.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return makePlatformReportService(std::move(page));
}};

const vantrel::Provider<HistoryRecorder> historyRecorderProvider{
    [](vantrel::ProviderContainer&) { return std::make_shared<HistoryRecorder>(thisMachineLogPath()); }};

const vantrel::Provider<FailureWording> failureWordingProvider{[](vantrel::ProviderContainer& c) {
    return std::shared_ptr<FailureWording>(
        std::make_shared<InterfaceFailureWording>(c.get(vantrel::vantrelLocaleProvider)));
}};

const vantrel::Provider<AmpoController> ampoProvider{[](vantrel::ProviderContainer& c) {
    return std::make_shared<AmpoController>(c, batteryReportServiceProvider, historyRecorderProvider,
                                            failureWordingProvider);
}};

const vantrel::Provider<MomentaryWatch> momentaryWatchProvider{[](vantrel::ProviderContainer& c) {
    return std::make_shared<MomentaryWatch>(c.read(ampoProvider), makePlatformPowerEvents());
}};

} // namespace ampora

namespace ampora {

const vantrel::Provider<DailyReading> dailyReadingProvider{
    [](vantrel::ProviderContainer&) { return std::make_shared<DailyReading>(); }};

} // namespace ampora
