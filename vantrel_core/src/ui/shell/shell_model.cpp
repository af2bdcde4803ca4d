/*
 * Gives QML the application's details, links, licence texts and messages, and the controllers for
 * theme, locale and strings. The constructor takes these from the provider container, and the
 * links are built anew at each read from the application's details and, for feedback, the current
 * locale. Opening a link reports back only on failure, through the same message signal that notify
 * emits.
 */
#include "ui/shell/shell_model.h"

#include "analytics/links.h"
#include "analytics/open_url.h"
#include "app/locale/vantrel_locale_controller.h"
#include "app/shell_strings/vantrel_shell_strings_model.h"
#include "app/theme_mode/theme_mode_controller.h"
#include "ui/ui_scope.h"

#include <QDate>
#include <QFile>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

namespace vantrel {
namespace {

Q_LOGGING_CATEGORY(lcShell, "vantrel.shell")

struct License {
    const char16_t* name;
    const char16_t* license;
    const char16_t* resource;
};

// Kept in step with the licence files that vantrel_core/CMakeLists.txt puts into the resources.
constexpr License kLicenses[] = {
    {u"Qt 6", u"LGPL-3.0-only", u":/licenses/qt.txt"},
    {u"QCoro", u"MIT", u":/licenses/qcoro.txt"},
    {u"libxml2", u"MIT", u":/licenses/libxml2.txt"},
    {u"JSON for Modern C++", u"MIT", u":/licenses/nlohmann-json.txt"},
    {u"Material Icons", u"Apache-2.0", u":/licenses/material-icons.txt"},
};

template <typename T> [[nodiscard]] T* keptByCpp(T* object)
{
    // States outright that C++ owns the object, so the QML engine's garbage collector never
    // deletes something the container handed out.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace

ShellModel::ShellModel(ProviderContainer& container, QObject* parent)
    : QObject(parent), container_(container), app_(container.read(appSpecProvider)),
      themeMode_(keptByCpp(container.get(themeModeProvider).get())),
      locale_(keptByCpp(container.get(vantrelLocaleProvider).get())),
      strings_(keptByCpp(container.get(vantrelShellStringsProvider).get()))
{
    // feedbackUrl is computed from the locale and not stored, so bindings read it again only when
    // told of the change.
    connect(locale_, &VantrelLocaleController::localeChanged, this, &ShellModel::feedbackUrlChanged);
}

ShellModel* ShellModel::create(QQmlEngine*, QJSEngine*)
{
    // The constructor needs a container, so QML cannot build the singleton by itself and calls
    // this factory instead. The engine owns the result, hence no parent.
    return new ShellModel(uiContainer());
}

QString ShellModel::feedbackUrl() const
{
    return vantrelTrackedUrl(app_, vantrelFeedbackUrl(app_, locale_->locale()), QStringLiteral("footer"));
}

QString ShellModel::aboutUrl() const
{
    return vantrelTrackedUrl(app_, app_.website, QStringLiteral("about"));
}

QVariantList ShellModel::licenses()
{
    QVariantList list;
    // The order matters: a row's position here is the index that licenseText expects, so row 1,
    // QCoro, is read with licenseText(1).
    for (const License& l : kLicenses) {
        list.append(QVariantMap{{QStringLiteral("name"), QString::fromUtf16(l.name)},
                                {QStringLiteral("license"), QString::fromUtf16(l.license)}});
    }
    return list;
}

QString ShellModel::legalLine() const
{
    return u"© " + QString::number(QDate::currentDate().year()) + u' ' + app_.company + u" — " +
           strings_->tagline();
}

QString ShellModel::licenseText(int index)
{
    // With five entries, 0 to 4 are valid; -1 or 5 gives an empty text, as does a resource that
    // cannot be opened.
    if (index < 0 || index >= int(std::size(kLicenses))) {
        return {};
    }
    QFile file(QString::fromUtf16(kLicenses[index].resource));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

void ShellModel::openUrl(const QString& url)
{
    // `url` is captured by value because this may run after openUrl has returned and the caller's
    // string is gone.
    const auto refused = [this, url](const std::exception& e) {
        qCWarning(lcShell) << "could not open" << url << e.what();
        // The site by its name; a file by its whole address.
        const QString host = QUrl(url).host();
        notify(strings_->toolkit().openFailed.toString().replace(QStringLiteral("%1"),
                                                                 host.isEmpty() ? url : host),
               QString::fromStdString(e.what()));
    };
    // Opening can fail at once, by throwing, or later, through onFailed; both ways end in the same
    // handler.
    try {
        container_.read(urlOpenerProvider).open(url).onFailed(this, refused);
    } catch (const std::exception& e) {
        refused(e);
    }
}

void ShellModel::notify(const QString& text, const QString& detail)
{
    // Nothing is queued or kept, so a message emitted while no one is connected is lost.
    Q_EMIT message(text, detail);
}

} // namespace vantrel
