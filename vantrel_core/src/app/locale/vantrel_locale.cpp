/*
 * Maps the interface languages to their codes and menu labels, and turns loose locale texts back
 * into a language. resolveLocale tries its sources in order of precedence through parseLocale,
 * which reduces a text to its leading word and passes that to localeFromCode. A text that is not
 * recognised is no error: it yields nothing, and the next source is tried.
 */
#include "app/locale/vantrel_locale.h"

#include <QRegularExpression>

namespace vantrel {

QString localeCode(VantrelLocale locale)
{
    // No default label, so a compiler can point out a language added to the enumeration without a
    // case here; a value outside the enumeration falls through to English.
    switch (locale) {
    case VantrelLocale::en:
        return QStringLiteral("en");
    case VantrelLocale::ru:
        return QStringLiteral("ru");
    case VantrelLocale::id:
        return QStringLiteral("id");
    case VantrelLocale::cs:
        return QStringLiteral("cs");
    case VantrelLocale::de:
        return QStringLiteral("de");
    case VantrelLocale::es:
        return QStringLiteral("es");
    case VantrelLocale::fr:
        return QStringLiteral("fr");
    case VantrelLocale::it:
        return QStringLiteral("it");
    case VantrelLocale::nl:
        return QStringLiteral("nl");
    case VantrelLocale::pl:
        return QStringLiteral("pl");
    case VantrelLocale::pt:
        return QStringLiteral("pt");
    case VantrelLocale::sv:
        return QStringLiteral("sv");
    case VantrelLocale::tr:
        return QStringLiteral("tr");
    case VantrelLocale::zh:
        return QStringLiteral("zh");
    case VantrelLocale::ja:
        return QStringLiteral("ja");
    case VantrelLocale::ko:
        return QStringLiteral("ko");
    }
    return QStringLiteral("en");
}

QString nativeName(VantrelLocale locale)
{
    switch (locale) {
    case VantrelLocale::en:
        return QStringLiteral("English");
    case VantrelLocale::ru:
        return QStringLiteral(u"Русский");
    case VantrelLocale::id:
        return QStringLiteral("Bahasa Indonesia");
    case VantrelLocale::cs:
        return QStringLiteral(u"Čeština");
    case VantrelLocale::de:
        return QStringLiteral("Deutsch");
    case VantrelLocale::es:
        return QStringLiteral(u"Español");
    case VantrelLocale::fr:
        return QStringLiteral(u"Français");
    case VantrelLocale::it:
        return QStringLiteral("Italiano");
    case VantrelLocale::nl:
        return QStringLiteral("Nederlands");
    case VantrelLocale::pl:
        return QStringLiteral("Polski");
    case VantrelLocale::pt:
        return QStringLiteral(u"Português");
    case VantrelLocale::sv:
        return QStringLiteral("Svenska");
    case VantrelLocale::tr:
        return QStringLiteral(u"Türkçe");
    case VantrelLocale::zh:
        return QStringLiteral(u"中文");
    case VantrelLocale::ja:
        return QStringLiteral(u"日本語");
    case VantrelLocale::ko:
        return QStringLiteral(u"한국어");
    }
    // A value outside the enumeration is labelled with what it is.
    return QString::number(static_cast<int>(locale));
}

std::optional<VantrelLocale> localeFromCode(QStringView code)
{
    // Compares exactly, case included: "de" matches and "DE" does not, which is why parseLocale
    // lowers its text first. The codes come from localeCode itself, so what it writes can be read
    // back.
    for (const VantrelLocale locale : allVantrelLocales) {
        if (code == localeCode(locale)) {
            return locale;
        }
    }
    return std::nullopt;
}

std::optional<VantrelLocale> parseLocale(const std::optional<QString>& text)
{
    if (!text) {
        return std::nullopt;
    }
    // Qt's toLower does not depend on the user's locale, so "ID" becomes "id" on a Turkish system
    // too.
    const QString normalized = text->trimmed().toLower();
    if (normalized.isEmpty()) {
        return std::nullopt;
    }
    // "pt_BR", "pt-BR", "de.UTF-8", "de@euro" and "de_DE.UTF-8@euro" all name their language first.
    static const QRegularExpression separator(QStringLiteral("[-_.@]"));
    // Cuts at the first separator: "de_DE.UTF-8@euro" is cut at index 2 and leaves "de", "ru" has
    // no separator and stays whole, and "C.UTF-8" leaves "c", which matches no language. The head
    // is a view into normalized, so it must not outlive that string.
    const qsizetype cut = normalized.indexOf(separator);
    const QStringView head = QStringView(normalized).left(cut < 0 ? normalized.size() : cut);
    // Some locale names spell the language out: "English_United States.1252" arrives here as
    // "english", which is no code.
    if (head == u"english") {
        return VantrelLocale::en;
    }
    if (head == u"russian") {
        return VantrelLocale::ru;
    }
    return localeFromCode(head);
}

VantrelLocale resolveLocale(const std::optional<QString>& environment,
                            const std::optional<QString>& installer, const std::optional<QString>& stored,
                            const std::optional<QString>& system)
{
    // This list sets the precedence, and it differs from the parameter order: stored comes before
    // installer. Unrecognised text is skipped like an absent one, so environment "xx" with stored
    // "fr" gives French.
    for (const auto* source : {&environment, &stored, &installer, &system}) {
        if (const auto locale = parseLocale(*source)) {
            return *locale;
        }
    }
    return VantrelLocale::en;
}

} // namespace vantrel
