#pragma once

#include <QObject>
#include <QSet>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vantrel {

// Qt Quick Dialogs' own drawing of a FolderDialog or FileDialog, which stands in where the platform has no
// dialog of its own: whether it can be made, and the popup that draws it, for the view to give it the theme.
class ToolkitDialogs final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ToolkitDialogs(QQmlEngine& engine, QObject* parent = nullptr);
    static ToolkitDialogs* create(QQmlEngine* engine, QJSEngine* js);

    // Why `dialog` could not be drawn (a QML module it needs is missing, say); empty when it can.
    Q_INVOKABLE [[nodiscard]] QString fault(QObject* dialog);
    // The popup that draws `dialog` while it shows; none for a platform's own dialog or a closed one.
    Q_INVOKABLE [[nodiscard]] QObject* popupOf(QObject* dialog) const;

private:
    QQmlEngine& engine_;
    QSet<QUrl> made_;
};

} // namespace vantrel
