// GUI tests run on real widgets: the QApplication exists before any test, offscreen unless the
// environment chooses a platform, prepared as the program prepares its own.

#include "qt/fonts.h"
#include "qt/qt_translation.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tests close every window; nothing should end the application under them.
    QApplication::setQuitOnLastWindowClosed(false);
    mm::qt_front::prepare_application(app);
    if (const QString problem = mm::qt_front::install_qt_translation(app); !problem.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
