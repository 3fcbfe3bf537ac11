#include "qt/fonts.h"
#include "qt/qt_desktop_services.h"
#include "qt/qt_skin_library.h"
#include "qt/window_renderer.h"
#include "shell/program.h"
#include "shell/skins.h"
#include "ui/window_manager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

bool has_display()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// A fault in the program's own model (a layout, a control name): say so.
void report_fault(const std::string& message)
{
    std::fprintf(stderr, "mm_app: %s\n", message.c_str());
    std::fflush(stderr);
    if (has_display())
        QMessageBox::critical(nullptr, QStringLiteral("程序内部错误"), QString::fromStdString(message));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    mm::qt_front::prepare_application(app);

    mm::qt_front::QtDesktopServices desktop;
    mm::qt_front::QtSkinLibrary skins;
    std::error_code ec;
    std::filesystem::current_path(desktop.program_directory(), ec);

    try {
        mm::ui::WindowManager windows;
        // A fault inside a handler is reported and the program goes on, so the user keeps the
        // forms they filled in and can still save them.
        mm::qt_front::WindowRenderer renderer(windows, [](const std::string& message) { report_fault(message); });
        mm::shell::Program program(windows, desktop, mm::shell::fetch_page_over_http, &skins);
        program.start();
        return app.exec();
    } catch (const std::exception& e) {
        report_fault(e.what());
        return EXIT_FAILURE;
    }
}
