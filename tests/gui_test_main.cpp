#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A GoogleTest main for tests of windows and screens; off screen unless told otherwise, so that it also
// runs where there is no display (test discovery at build time among them).
int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Whatever a window reads, the user's own capacity log is never written.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
