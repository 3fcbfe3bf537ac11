// GUI tests run on real widgets: the QApplication exists before any test, offscreen unless the
// environment chooses a platform.

#include "qt/fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tests close every window; nothing should end the application under them.
    QApplication::setQuitOnLastWindowClosed(false);
    mm::qt_front::prepare_application(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
