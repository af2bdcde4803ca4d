#include "quillmoss_run.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QtQml/QQmlExtensionPlugin>

#ifdef Q_OS_WIN
#include "win32/windows_entry.h"
#endif

Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Ampora_UiPlugin)

int main(int argc, char* argv[])
{
    const QUrl home(QStringLiteral("qrc:/Ampora/Ui/AmporaHome.qml"));
#ifdef Q_OS_WIN
    // Console and COM before Qt, COM left after it; the arguments as the system splits them.
    quillmoss::win32::WindowsEntry windows(argc > 0 ? argv[0] : nullptr);
    QGuiApplication app(windows.argc(), windows.argv());
    return quillmoss::run(app, home, [&windows](QQuickView& view) {
        view.create();
        windows.adoptWindow(view, {10, 10, 1280, 720});
    });
#else
    QGuiApplication app(argc, argv);
    return quillmoss::run(app, home);
#endif
}
