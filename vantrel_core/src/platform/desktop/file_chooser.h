#pragma once

#include "app/provider_container.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace vantrel {

// The desktop's own file dialogs, where it offers them apart from the toolkit's: the XDG desktop portal on
// Linux. One question at a time; the answer comes as chosen(), or unavailable() when the desktop has no
// such dialogs, and the caller shows the toolkit's instead (which are the native ones on Windows).
class FileChooser : public QObject {
    Q_OBJECT
public:
    enum class Kind { folder, files, save };
    struct Question {
        Kind kind = Kind::files;
        QString title = {};
        QString filterName = {};   // "Battery reports (*.xml)"; none without patterns
        QStringList patterns = {}; // "*.xml"
        QString currentName = {};  // for save: the file name offered
    };

    using QObject::QObject;
    virtual void ask(const Question& question) = 0;

Q_SIGNALS:
    // What the user chose: local files or a folder; none when the dialog was closed without a choice.
    void chosen(const QList<QUrl>& urls);
    void unavailable();
};

// The portal on Linux; elsewhere one that is always unavailable.
[[nodiscard]] std::shared_ptr<FileChooser> makePlatformFileChooser();

extern const Provider<FileChooser> fileChooserProvider; // tests override it

} // namespace vantrel
