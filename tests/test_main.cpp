// Tests run headless: without a display Qt draws offscreen.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // A program whose tests need particular screens names them itself, so
    // that it runs by hand as it runs under ctest.
#ifdef SORVANE_TEST_PLATFORM
    const char *platform = SORVANE_TEST_PLATFORM;
#else
    const char *platform = "offscreen";
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform);
#ifdef SORVANE_TEST_SCALE
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", SORVANE_TEST_SCALE);
#endif
    // A window's sounds go to a device that plays nothing.
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS"))
        qputenv("ALSOFT_DRIVERS", "null");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Settings go to a test folder, never the player's.
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
