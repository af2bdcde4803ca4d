#pragma once

#include "app/app_providers.h"
#include "app/locale/vantrel_locale_controller.h"
#include "app/shell_strings/vantrel_shell_strings_model.h"
#include "app/theme_mode/theme_mode_controller.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vantrel {

// What the shell's header, menus, about box and footer show and do, for QML to bind to.
class ShellModel final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Shell)
    QML_SINGLETON
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString company READ company CONSTANT)
    Q_PROPERTY(QString website READ website CONSTANT)
    Q_PROPERTY(QString feedbackUrl READ feedbackUrl NOTIFY feedbackUrlChanged)
    Q_PROPERTY(QString aboutUrl READ aboutUrl CONSTANT)
    Q_PROPERTY(vantrel::ThemeModeController* themeMode READ themeMode CONSTANT)
    Q_PROPERTY(vantrel::VantrelLocaleController* locale READ locale CONSTANT)
    Q_PROPERTY(vantrel::VantrelShellStringsModel* strings READ strings CONSTANT)
    // Every component we ship, each as {name, license}; the texts are read when the page asks.
    Q_PROPERTY(QVariantList licenses READ licenses CONSTANT)
public:
    explicit ShellModel(ProviderContainer& container, QObject* parent = nullptr);
    static ShellModel* create(QQmlEngine* engine, QJSEngine* js);

    [[nodiscard]] QString appName() const { return app_.name; }
    [[nodiscard]] QString version() const { return app_.version; }
    [[nodiscard]] QString company() const { return app_.company; }
    [[nodiscard]] QString website() const { return app_.website; }
    [[nodiscard]] QString feedbackUrl() const;
    [[nodiscard]] QString aboutUrl() const;
    [[nodiscard]] ThemeModeController* themeMode() const { return themeMode_; }
    [[nodiscard]] VantrelLocaleController* locale() const { return locale_; }
    [[nodiscard]] VantrelShellStringsModel* strings() const { return strings_; }
    [[nodiscard]] static QVariantList licenses();

    // "© <this year> <company> — <tagline>", with the year of the moment it is asked.
    Q_INVOKABLE [[nodiscard]] QString legalLine() const;
    Q_INVOKABLE [[nodiscard]] static QString licenseText(int index);
    // Starts opening `url` in the browser and leaves it running; a refusal is logged and told in a message.
    Q_INVOKABLE void openUrl(const QString& url);
    // Shows a short message at the window's bottom: `text`, and `detail` under it when not empty.
    Q_INVOKABLE void notify(const QString& text, const QString& detail = {});

Q_SIGNALS:
    void feedbackUrlChanged();
    void message(const QString& text, const QString& detail);

private:
    ProviderContainer& container_;
    const AppSpec app_;
    ThemeModeController* themeMode_;
    VantrelLocaleController* locale_;
    VantrelShellStringsModel* strings_;
};

} // namespace vantrel
