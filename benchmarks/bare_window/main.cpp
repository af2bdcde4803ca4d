// The yardstick for the window's start-up: a bare Qt Quick Controls window of Ampora's size that quits
// once its first frame is on screen, printing the wall-clock time (µs since the epoch) of that moment.
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickView>
#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1100, 760);
    // Queued: the render thread may emit it, and the frame must be done before the process ends.
    // Prints when, for the benchmark to tell the start-up apart from the exit.
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &app,
        [] {
            std::printf("%lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                   std::chrono::system_clock::now().time_since_epoch())
                                                   .count()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    view.setSource(QUrl(QStringLiteral("qrc:/BareWindow/bare_window/Main.qml")));
    if (view.status() != QQuickView::Ready) {
        return 1;
    }
    view.show();
    return QGuiApplication::exec();
}
