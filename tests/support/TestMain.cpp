// Every test program runs inside one application object on the offscreen platform.

#include "ui/Application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window remembers its size and place in a folder of the test's own, never in the
    // user's.
    QTemporaryDir windowState;
    if (qEnvironmentVariableIsEmpty("QUORVANE_WINDOW_STATE"))
        qputenv("QUORVANE_WINDOW_STATE",
                windowState.filePath(QStringLiteral("window.ini")).toUtf8());
    PrepareBrowserEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
