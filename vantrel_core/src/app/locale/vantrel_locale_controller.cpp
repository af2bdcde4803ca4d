#include "app/locale/vantrel_locale_controller.h"

#include "app/app_providers.h"
#include "app/failed_future.h"
#include "app/locale/locale_sources.h"

#include <QLoggingCategory>
#include <QVariantMap>

namespace vantrel {
namespace {

Q_LOGGING_CATEGORY(lcLocale, "vantrel.locale")
// Which language the interface speaks and why; silent unless asked for (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcLocaleChoice, "vantrel.locale.choice", QtWarningMsg)

const QString kLocaleKey = QStringLiteral("locale");

} // namespace

VantrelLocaleController::VantrelLocaleController(ProviderContainer& container, QObject* parent)
    : QObject(parent), container_(container), locale_(build())
{}

QVariantList VantrelLocaleController::languages()
{
    QVariantList list;
    for (const VantrelLocale locale : allVantrelLocales) {
        list.append(QVariantMap{{QStringLiteral("code"), localeCode(locale)},
                                {QStringLiteral("nativeName"), nativeName(locale)}});
    }
    return list;
}

VantrelLocale VantrelLocaleController::build()
{
    SettingsService& settings = container_.read(settingsServiceProvider);
    const LocaleSources& sources = container_.read(localeSourcesProvider);

    const std::optional<QString> stored = settings.getString(kLocaleKey);
    // A stored text decides from now on, so the registry is consulted only before the first store.
    const std::optional<QString> installer =
        stored ? std::nullopt : sources.installerLanguage(container_.read(appSpecProvider).id);
    const VantrelLocale result =
        resolveLocale(sources.environmentLocale(), installer, stored, sources.systemLocaleName());

    if (!stored) {
        // VANTREL_LOCALE is for this run only: what a first start stores is what it finds without it.
        // Not awaited: a failed first store is tried again at the next start.
        const VantrelLocale detected =
            resolveLocale(std::nullopt, installer, std::nullopt, sources.systemLocaleName());
        (void)settings.setString(kLocaleKey, localeCode(detected));
    }
    qCInfo(lcLocaleChoice).noquote() << "interface language" << localeCode(result)
                                     << "(stored:" << stored.value_or(QStringLiteral("none"))
                                     << "installer:" << installer.value_or(QStringLiteral("none")) << ')';
    return result;
}

QFuture<void> VantrelLocaleController::set(VantrelLocale locale)
{
    if (locale_ != locale) {
        locale_ = locale;
        Q_EMIT localeChanged();
    }
    try {
        return container_.read(settingsServiceProvider).setString(kLocaleKey, localeCode(locale));
    } catch (...) {
        return failedFuture(std::current_exception());
    }
}

void VantrelLocaleController::startSet(const QString& code)
{
    const auto locale = localeFromCode(code);
    if (!locale) {
        qCWarning(lcLocale) << "unknown interface language" << code;
        return;
    }
    set(*locale).onFailed(this, [](const std::exception& e) {
        qCWarning(lcLocale) << "the interface language could not be stored:" << e.what();
    });
}

const Provider<VantrelLocaleController> vantrelLocaleProvider{
    [](ProviderContainer& c) { return std::make_shared<VantrelLocaleController>(c); }};

} // namespace vantrel
