#pragma once

#include "app/locale/vantrel_locale.h"
#include "app/provider_container.h"

#include <QFuture>
#include <QObject>
#include <QVariantList>

namespace vantrel {

// The interface language in force: decided once at first use, changed only by the user's choice,
// which is remembered in the settings store.
class VantrelLocaleController final : public QObject {
    Q_OBJECT
    // The current language's code, e.g. "de".
    Q_PROPERTY(QString locale READ localeName NOTIFY localeChanged)
    // Every language in menu order, each as {code, nativeName}.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
public:
    // Runs build() for the first state; reads the settings store, the application record and the
    // locale sources from the container.
    explicit VantrelLocaleController(ProviderContainer& container, QObject* parent = nullptr);

    [[nodiscard]] VantrelLocale locale() const { return locale_; }
    [[nodiscard]] QString localeName() const { return localeCode(locale_); }
    [[nodiscard]] static QVariantList languages();

    // The first state: VANTREL_LOCALE, the stored choice, the installer's language (read only when
    // nothing is stored), the system locale, English. On a first run the result is stored, unawaited.
    [[nodiscard]] VantrelLocale build();

    // Makes `locale` current at once, then stores it; the future fails when the write does.
    QFuture<void> set(VantrelLocale locale);

    // For the language menu: starts set() and leaves it running; an unknown code changes nothing.
    Q_INVOKABLE void startSet(const QString& code);

Q_SIGNALS:
    void localeChanged();

private:
    ProviderContainer& container_;
    VantrelLocale locale_;
};

extern const Provider<VantrelLocaleController> vantrelLocaleProvider;

} // namespace vantrel
