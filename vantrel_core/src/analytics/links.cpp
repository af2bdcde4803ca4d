/*
 * Builds web addresses as text: the feedback page from the site and the locale, and tagged links
 * whose parameter values pass through formEncoded().
 */
#include "analytics/links.h"

#include <QUrl>

namespace vantrel {

QString vantrelFeedbackUrl(const AppSpec& app, VantrelLocale locale)
{
    QString site = app.website;
    // Removes all trailing slashes, since each path added below brings its own.
    while (site.endsWith(u'/')) {
        site.chop(1);
    }
    if (locale == VantrelLocale::en) {
        return site + QStringLiteral("/feedback/");
    }
    return site + u'/' + localeCode(locale) + QStringLiteral("/feedback/");
}

QString vantrelTrackedUrl(const AppSpec& app, const QString& url, const QString& medium)
{
    // An address that already has a query is extended with "&", as a second "?" would become part
    // of a value.
    const QChar separator = url.contains(u'?') ? u'&' : u'?';
    return url + separator + QStringLiteral("utm_source=") + formEncoded(app.id) +
           QStringLiteral("&utm_medium=") + formEncoded(medium) + QStringLiteral("&utm_campaign=") +
           formEncoded(u'v' + app.version);
}

QString formEncoded(const QString& value)
{
    // Percent-encoding keeps exactly the letters, digits and - . _ ~ and writes upper-case hex;
    // forms then want "+" for a space.
    const QByteArray encoded = QUrl::toPercentEncoding(value);
    // A literal "+" has already become %2B, so it can't be mistaken for a space.
    return QString::fromLatin1(encoded).replace(QStringLiteral("%20"), QStringLiteral("+"));
}

} // namespace vantrel
