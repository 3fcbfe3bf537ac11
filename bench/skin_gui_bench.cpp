// Skins on real widgets, under the offscreen platform unless the environment chooses one.

#include "qt/qt_skin_library.h"
#include "qt/window_renderer.h"
#include "shell/program.h"
#include "support/recording_desktop.h"
#include "support/window_fixture.h"
#include "ui/window_manager.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Start-up as the program does it, with the start window on screen: the skin library mapped, the
// window built and shown.
void BM_StartUpOnScreen(benchmark::State& state)
{
    mm::test::TempDir directory;
    mm::test::RecordingDesktop desktop(directory.path());
    mm::qt_front::QtSkinLibrary skins;
    for (auto _ : state) {
        mm::ui::WindowManager windows;
        mm::qt_front::WindowRenderer renderer(windows, [&state](const std::string& message) { state.SkipWithError(message.c_str()); });
        mm::shell::Program program(windows, desktop, {}, &skins);
        program.start();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartUpOnScreen)->Unit(benchmark::kMillisecond);

// "确认" pressed on the start window, alternating two skins: the skin library runs and the palette
// and style sheet reach every widget.
void BM_ApplySkinOnScreen(benchmark::State& state)
{
    mm::test::TempDir directory;
    mm::test::RecordingDesktop desktop(directory.path());
    mm::qt_front::QtSkinLibrary skins;
    mm::ui::WindowManager windows;
    mm::qt_front::WindowRenderer renderer(windows, [&state](const std::string& message) { state.SkipWithError(message.c_str()); });
    mm::shell::Program program(windows, desktop, {}, &skins);
    program.start();
    mm::qt_front::WindowView& view = *renderer.view_for(*program.start_window());
    auto* combo = view.widget_as<QComboBox>(mm::shell::start_names::skin_combo);
    auto* button = view.widget_as<QPushButton>(mm::shell::start_names::skin_button);
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        combo->setCurrentIndex(row);
        emit combo->activated(row);
        button->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ApplySkinOnScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
