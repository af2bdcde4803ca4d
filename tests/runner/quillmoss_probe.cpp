// The runner as quillmoss runs it, with the home content named by the first argument instead of Ampora's.
#include "quillmoss_run.h"

#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Ampora_UiPlugin)

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: quillmoss_probe HOME_URL [ARGUMENT...]\n", stderr);
        return 64;
    }
    const QUrl home = QUrl::fromUserInput(QString::fromLocal8Bit(argv[1]));
    // What quillmoss itself would get: the program name, then the arguments after the home.
    for (int i = 1; i + 1 < argc; ++i) {
        argv[i] = argv[i + 1];
    }
    --argc;
    argv[argc] = nullptr;
    QGuiApplication app(argc, argv);
    return quillmoss::run(app, home);
}
