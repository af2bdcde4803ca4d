#include "app/locale/qt_translations.h"

#include "app/locale/vantrel_locale_controller.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>

namespace vantrel {
namespace {

// Which of Qt's catalogues a language found; silent unless asked for, with the language's choice.
Q_LOGGING_CATEGORY(lcQtWords, "vantrel.locale.choice", QtWarningMsg)

} // namespace

QtTranslations::QtTranslations(const VantrelLocaleController& locale, QObject* parent) : QObject(parent)
{
    follow(locale.locale());
    connect(&locale, &VantrelLocaleController::localeChanged, this,
            [this, &locale] { follow(locale.locale()); });
}

QString QtTranslations::folder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void QtTranslations::follow(VantrelLocale locale)
{
    const QLocale qtLocale(localeCode(locale));
    QLocale::setDefault(qtLocale);
    const std::array<QString, 2> names{QStringLiteral("qtbase"), QStringLiteral("qtdeclarative")};
    QStringList found;
    for (std::size_t i = 0; i < translators_.size(); ++i) {
        QCoreApplication::removeTranslator(&translators_[i]);
        if (locale != VantrelLocale::en &&
            translators_[i].load(qtLocale, names[i], QStringLiteral("_"), folder())) {
            QCoreApplication::installTranslator(&translators_[i]);
            found << names[i];
        }
    }
    qCInfo(lcQtWords).noquote() << "Qt's own words" << localeCode(locale) << "from" << found.join(u' ');
}

} // namespace vantrel
