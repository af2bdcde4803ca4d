#include "ui/shell/toolkit_dialogs.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace vantrel {
namespace {

Q_LOGGING_CATEGORY(lcToolkitDialogs, "vantrel.toolkit-dialogs", QtInfoMsg)

[[nodiscard]] bool isFolderDialog(const QObject* dialog)
{
    return dialog != nullptr && dialog->inherits("QQuickFolderDialog");
}

} // namespace

ToolkitDialogs::ToolkitDialogs(QQmlEngine& engine, QObject* parent) : QObject(parent), engine_(engine) {}

ToolkitDialogs* ToolkitDialogs::create(QQmlEngine* engine, QJSEngine*)
{
    return new ToolkitDialogs(*engine);
}

QString ToolkitDialogs::fault(QObject* dialog)
{
    // What Qt 6.4 loads when it opens one: when that fails it shows no folder dialog and says nothing,
    // and a file dialog dereferences the missing popup and crashes.
    const QUrl url(
        isFolderDialog(dialog)
            ? QStringLiteral("qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/FolderDialog.qml")
            : QStringLiteral("qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/FileDialog.qml"));
    if (made_.contains(url)) {
        return {};
    }
    const QQmlComponent component(&engine_, url, QQmlComponent::PreferSynchronous);
    if (!component.isError()) {
        made_.insert(url);
        return {};
    }
    const QList<QQmlError> errors = component.errors();
    const QString why = errors.isEmpty() ? component.errorString() : errors.constFirst().description();
    qCWarning(lcToolkitDialogs) << "the toolkit's dialog cannot be made:" << why;
    return why;
}

QObject* ToolkitDialogs::popupOf(QObject* dialog) const
{
    if (dialog == nullptr) {
        return nullptr;
    }
    // Qt puts the popup in the dialog's window when it shows it, and keeps it there for the next time.
    const auto* window = qobject_cast<QQuickWindow*>(dialog->property("parentWindow").value<QWindow*>());
    if (window == nullptr) {
        return nullptr;
    }
    const char* const popupClass = isFolderDialog(dialog) ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl";
    for (QObject* child : window->children()) {
        if (child->inherits(popupClass) && child->property("visible").toBool()) {
            QQmlEngine::setObjectOwnership(child, QQmlEngine::CppOwnership);
            return child;
        }
    }
    return nullptr;
}

} // namespace vantrel
