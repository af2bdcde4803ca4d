/*
 * Passes file questions from QML to the shared chooser and re-emits its answer or refusal, tagged
 * with the kind last asked for.
 */
#include "ui/shell/file_chooser_model.h"

#include "ui/ui_scope.h"

#include <QQmlEngine>

namespace vantrel {

FileChooserModel::FileChooserModel(FileChooser& chooser, QObject* parent) : QObject(parent), chooser_(chooser)
{
    // The chooser's signals carry no kind, so `kind_` supplies it when they arrive.
    connect(&chooser_, &FileChooser::chosen, this,
            [this](const QList<QUrl>& urls) { Q_EMIT chosen(kind_, urls); });
    connect(&chooser_, &FileChooser::unavailable, this, [this] { Q_EMIT fallback(kind_); });
}

FileChooserModel* FileChooserModel::create(QQmlEngine*, QJSEngine*)
{
    return new FileChooserModel(uiContainer().read(fileChooserProvider));
}

void FileChooserModel::ask(int kind, const QString& title, const QString& filterName,
                           const QStringList& patterns, const QString& currentName)
{
    // Stored before asking, so even an answer emitted during the call carries this kind;
    // out-of-range integers from QML go to the nearer end.
    kind_ = std::clamp(kind, int(Folder), int(Save));
    chooser_.ask(FileChooser::Question{.kind = FileChooser::Kind(kind_),
                                       .title = title,
                                       .filterName = filterName,
                                       .patterns = patterns,
                                       .currentName = currentName});
}

} // namespace vantrel
