/*
 * Starts the editor: command-line answers come first, then the search for a display, then warnings
 * about absent resources, and last the event loop, whose result becomes the exit code. Qt picks
 * its platform while QApplication is constructed, so the platform list and the message handler are
 * set before that and undone right after it. Faults and absent resources are written to stderr,
 * and also shown in a box when a real display is in use.
 */
#include "common/settings.h"
#include "qt/fonts.h"
#include "qt/qt_desktop_services.h"
#include "qt/qt_skin_library.h"
#include "qt/qt_translation.h"
#include "qt/window_renderer.h"
#include "resources/resources.h"
#include "shell/program.h"
#include "shell/skins.h"
#include "ui/window_manager.h"

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr const char* usage_text = "用法：mm_app [--help] [--version]\n"
                                   "Usage: mm_app [--help] [--version]\n"
                                   "\n"
                                   "打开 MythicMobs 配置编辑器。生成的配置保存在程序所在文件夹的 Mobs、Items、DropTables 中，\n"
                                   "Skills 留给技能文件；把它们复制到服务器的 plugins/MythicMobs/ 下的同名文件夹即可使用。\n"
                                   "Opens the MythicMobs configuration editor. Generated files are saved in Mobs, Items and\n"
                                   "DropTables beside the program (Skills is kept for skill files); copy them into the folders of the\n"
                                   "same names under the server's plugins/MythicMobs/.\n"
                                   "\n"
                                   "  -h, --help       显示本说明 / show this help\n"
                                   "  -v, --version    显示版本 / show the version\n";

constexpr const char* no_display_text = "mm_app: 没有可用的图形显示，编辑器窗口无法打开：请在桌面会话中启动（或设置 DISPLAY / WAYLAND_DISPLAY）。"
                                        " No graphical display available, the editor window cannot open: start it in a desktop session (or set DISPLAY / WAYLAND_DISPLAY).\n";

// Only meaningful once QApplication exists, because the platform plugin is picked in its
// constructor. The two excluded platforms draw nothing a user could see.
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
    // The box runs its own event loop until someone closes it, so without a visible screen it
    // would block; stderr already has the text by then.
    if (has_display())
        QMessageBox::critical(nullptr, QStringLiteral("程序内部错误"), QString::fromStdString(message));
}

bool argument_is(const char* argument, const char* short_form, const char* long_form)
{
    return std::strcmp(argument, short_form) == 0 || std::strcmp(argument, long_form) == 0;
}

// Decides whether main leaves Qt's platform choice alone. A variable that is set but empty counts
// as no choice, just like an unset one.
bool platform_chosen(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

int no_display()
{
    std::fputs(no_display_text, stderr);
    std::fflush(stderr);
    return EXIT_FAILURE;
}

// Qt's messages while it looks for a display: shown when one was found, dropped when the program
// says in its own words that there is none.
QStringList& held_messages()
{
    static QStringList messages;
    return messages;
}

void hold_message(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    // Held messages are lost once the process aborts, so a fatal one is written out at once.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
    held_messages().append(message);
}

}  // namespace

int main(int argc, char** argv)
{
    // Runs before any Qt set-up, so both options work without a display. The first match wins: "-v
    // -h" prints the version only.
    for (int i = 1; i < argc; ++i) {
        if (argument_is(argv[i], "-h", "--help")) {
            std::fputs(usage_text, stdout);
            return EXIT_SUCCESS;
        }
        if (argument_is(argv[i], "-v", "--version")) {
            const std::string version(mm::settings::current_version);
            std::printf("mm_app %s\n", version.c_str());
            return EXIT_SUCCESS;
        }
    }

    // Without a display Qt would abort. When the user chose no platform, try the desktop's and
    // fall back to the offscreen one, which then says that no display could be opened.
    const bool chosen = platform_chosen(argc, argv);
    QtMessageHandler previous_handler = nullptr;
    if (!chosen) {
        const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
        if (!wayland && !x11)
            return no_display();
        QByteArray platforms;
        if (wayland)
            platforms += "wayland;";
        if (x11)
            platforms += "xcb;";
        // With both variables set the list is "wayland;xcb;offscreen", and Qt tries the entries
        // from left to right; with DISPLAY alone it is "xcb;offscreen". The offscreen entry must
        // stay last, or it would win over a real display.
        platforms += "offscreen";
        qputenv("QT_QPA_PLATFORM", platforms);
        previous_handler = qInstallMessageHandler(hold_message);
    }

    QApplication app(argc, argv);
    if (!chosen) {
        qInstallMessageHandler(previous_handler);
        // Processes started from here inherit the environment, so the list must not stay in it. No
        // user value is lost, since this branch runs only when the variable was empty or unset.
        qunsetenv("QT_QPA_PLATFORM");
        if (!has_display())
            return no_display();
        for (const QString& message : held_messages())
            std::fprintf(stderr, "%s\n", qPrintable(message));
        held_messages().clear();
    }
    mm::qt_front::prepare_application(app);
    // Without it Qt's own buttons and menus stay English; the program goes on.
    if (const QString problem = mm::qt_front::install_qt_translation(app); !problem.isEmpty())
        std::fprintf(stderr, "mm_app: %s\n", qPrintable(problem));
    // What is missing is told once; the program goes on without it.
    QStringList missing;
    if (!mm::qt_front::chinese_font_installed())
        missing.append(mm::qt_front::missing_font_message());
    for (const mm::shell::StoredSkin& skin : mm::shell::stored_skins) {
        if (!mm::resources::find(skin.resource)) {
            const QString name = QString::fromUtf8(skin.name.data(), static_cast<qsizetype>(skin.name.size()));
            const QString file = QStringLiteral("resources/") + QString::fromUtf8(skin.resource.data(), static_cast<qsizetype>(skin.resource.size()));
            missing.append(QStringLiteral("程序中缺少皮肤文件“%1”，选择它时外观不变：请恢复 %2 后重新编译。 The skin file \"%1\" is missing from the program, choosing it changes nothing: restore %2 and build again.").arg(name, file));
        }
    }
    for (const QString& message : missing)
        std::fprintf(stderr, "mm_app: %s\n", qPrintable(message));
    // A user who chose the offscreen platform skipped the earlier display check and gets this far,
    // so the question is asked again. One box lists everything that is missing.
    if (!missing.isEmpty() && has_display())
        QMessageBox::warning(nullptr, QStringLiteral("缺少文件 / Missing files"), missing.join(QStringLiteral("\n\n")));

    // Both are declared outside the try block so that they outlive the windows and the program, on
    // a normal exit and during unwinding.
    mm::qt_front::QtDesktopServices desktop;
    mm::qt_front::QtSkinLibrary skins;
    std::error_code ec;
    // The error_code overload does not throw: if the directory cannot be entered, the working
    // directory stays as it was and start-up goes on.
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
        // By now program, renderer and windows are destroyed, in that order, but app still lives,
        // so the message box can be shown.
        report_fault(e.what());
        return EXIT_FAILURE;
    }
}
