#include "di/ampora_providers.h"

#include "app/locale/vantrel_locale_controller.h"

namespace ampora {

const vantrel::AppSpec& amporaAppSpec()
{
    static const vantrel::AppSpec spec{
        .id = QStringLiteral("ampora"),
        .name = QStringLiteral("Ampora"),
        .version = QStringLiteral(AMPORA_VERSION),
        .company = QStringLiteral("Vantrel"),
        .website = QStringLiteral(VANTREL_WEBSITE),
        .windowSize = QSizeF(1100, 760),
        .minimumWindowSize = QSizeF(680, 480),
    };
    return spec;
}

const vantrel::Provider<BatteryReportService> batteryReportServiceProvider{[](vantrel::ProviderContainer& c) {
    return makePlatformReportService([&c] { return c.read(vantrel::vantrelLocaleProvider).locale(); });
}};

const vantrel::Provider<HistoryRecorder> historyRecorderProvider{
    [](vantrel::ProviderContainer&) { return std::make_shared<HistoryRecorder>(thisMachineLogPath()); }};

const vantrel::Provider<AmpoController> ampoProvider{
    [](vantrel::ProviderContainer& c) { return std::make_shared<AmpoController>(c); }};

} // namespace ampora
