// Tests run headless: without a display Qt draws offscreen.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Settings go to a test folder, never the player's.
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
