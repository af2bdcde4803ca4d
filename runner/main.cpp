#include "quillmoss_run.h"

#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Ampora_UiPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    return quillmoss::run(app, QUrl(QStringLiteral("qrc:/Ampora/Ui/AmporaHome.qml")));
}
