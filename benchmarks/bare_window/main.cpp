// The yardstick for the window's start-up: a bare Qt Quick Controls window of Ampora's size that quits
// silently once its first frame is on screen.
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickView>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1100, 760);
    // Queued: the render thread may emit it, and the frame must be done before the process ends.
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    view.setSource(QUrl(QStringLiteral("qrc:/BareWindow/bare_window/Main.qml")));
    if (view.status() != QQuickView::Ready) {
        return 1;
    }
    view.show();
    return QGuiApplication::exec();
}
