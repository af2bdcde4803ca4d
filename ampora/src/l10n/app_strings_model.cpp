/*
 * Serves the interface texts to QML from constant per-language tables, with figures written by a
 * number format of the same language. A language change arrives through localeChanged and ends in
 * changed(), on which bindings read the getters again. Texts with a count take their plural form
 * from the raw number and show the formatted one.
 */
#include "l10n/app_strings_model.h"

#include "app/locale/vantrel_locale_controller.h"
#include "l10n/fill_placeholders.h"

#include <QOperatingSystemVersion>
#include <algorithm>
#include <cmath>

namespace ampora {

AppStringsModel::AppStringsModel(const vantrel::VantrelLocaleController& locale, ReportKind report,
                                 QObject* parent)
    : QObject(parent), report_(report), strings_(&appStringsFor(locale.locale())),
      extra_(&appExtraStringsFor(locale.locale())), numbers_(locale.locale())
{
    // The signal reports later changes only, so the initializers above read the current language
    // themselves. With this as context, Qt drops the connection when the model is destroyed.
    connect(&locale, &vantrel::VantrelLocaleController::localeChanged, this,
            [this, &locale] { follow(locale.locale()); });
}

QString AppStringsModel::openReportHint() const
{
    return report_ == ReportKind::windows ? strings_->openReportHint.toString()
                                          : extra_->openReportHintLinux.toString();
}

QString AppStringsModel::batteryCount(int total, int needingAttention) const
{
    const QString batteries = fillPlaceholders(extra_->batteryCount.form(total), {numbers_.integer(total)});
    if (needingAttention <= 0) {
        return batteries;
    }
    // The separator the window and the table put between facts of one line.
    return batteries + QStringLiteral(" · ") +
           fillPlaceholders(extra_->needAttention.form(needingAttention),
                            {numbers_.integer(needingAttention)});
}

QString AppStringsModel::reportSavedAt(const QString& path) const
{
    return fillPlaceholders(extra_->reportSavedAt.view(), {path});
}

// Both tables and the number format are replaced before the signal, since directly connected
// bindings read them while it is emitted; earlier, they would mix two languages.
void AppStringsModel::follow(vantrel::VantrelLocale locale)
{
    strings_ = &appStringsFor(locale);
    extra_ = &appExtraStringsFor(locale);
    numbers_ = NumberFormat(locale);
    Q_EMIT changed();
}

const vantrel::Provider<AppStringsModel> appStringsProvider{[](vantrel::ProviderContainer& c) {
    // powercfg writes the report on Windows; elsewhere we write our own.
    const auto report = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows
                            ? AppStringsModel::ReportKind::windows
                            : AppStringsModel::ReportKind::ours;
    return std::make_shared<AppStringsModel>(c.read(vantrel::vantrelLocaleProvider), report);
}};

QString AppStringsModel::percentBefore() const
{
    const QStringView pattern = numbers_.strings().percent.view();
    // Without "%1" indexOf gives -1, which first() does not accept; the clamp to 0 makes the text
    // empty.
    return pattern.first(std::max<qsizetype>(0, pattern.indexOf(u"%1"))).toString();
}

QString AppStringsModel::percentAfter() const
{
    const QStringView pattern = numbers_.strings().percent.view();
    const qsizetype at = pattern.indexOf(u"%1");
    // Skips the two characters of "%1": "%1%" leaves "%", and "%%1", found at 1, leaves nothing.
    return at < 0 ? QString() : pattern.sliced(at + 2).toString();
}

QString AppStringsModel::wearFigure(double wearPercent) const
{
    // A NaN becomes an empty optional here; otherwise it would pass as a present figure.
    return numbers_.figures().wear(std::isnan(wearPercent) ? std::nullopt : std::optional(wearPercent));
}

QString AppStringsModel::healthFigure(double healthPercent) const
{
    return numbers_.figures().healthPercent(std::isnan(healthPercent) ? std::nullopt
                                                                      : std::optional(healthPercent));
}

} // namespace ampora
