#pragma once

#include "platform/desktop/file_chooser.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vantrel {

// The desktop's file dialogs for QML: ask, then either chosen() with what the user picked, or fallback(),
// after which the view opens the toolkit's own dialog for the same question.
class FileChooserModel final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FileChooser)
    QML_SINGLETON
public:
    enum Kind {
        Folder = int(FileChooser::Kind::folder),
        Files = int(FileChooser::Kind::files),
        Save = int(FileChooser::Kind::save)
    };
    Q_ENUM(Kind)

    explicit FileChooserModel(FileChooser& chooser, QObject* parent = nullptr);
    static FileChooserModel* create(QQmlEngine* engine, QJSEngine* js);

    Q_INVOKABLE void ask(int kind, const QString& title, const QString& filterName,
                         const QStringList& patterns, const QString& currentName = {});

Q_SIGNALS:
    void chosen(int kind, const QList<QUrl>& urls);
    void fallback(int kind);

private:
    FileChooser& chooser_;
    int kind_ = Files;
};

} // namespace vantrel
