// The yardstick for the window's start-up: a bare Qt Quick Controls window of Ampora's size that quits
// once its first frame is on screen, printing the wall-clock time (µs since the epoch) of that moment.
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickView>
#include <atomic>
#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1100, 760);
    // The moment is taken on the thread that swapped the frame; the print and the exit are queued, for the
    // frame must be done before the process ends.
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &app,
        [] {
            static std::atomic<bool> once = false;
            if (once.exchange(true)) {
                return;
            }
            const long long swapped = std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
            QMetaObject::invokeMethod(
                qApp,
                [swapped] {
                    std::printf("%lld\n", swapped);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    view.setSource(QUrl(QStringLiteral("qrc:/BareWindow/bare_window/Main.qml")));
    if (view.status() != QQuickView::Ready) {
        return 1;
    }
    view.show();
    return QGuiApplication::exec();
}
