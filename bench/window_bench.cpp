// The editor as users run it: real widgets under the offscreen platform, files dropped with real
// drag and drop events, keys typed with real key events, each measured until the preview box has
// painted. yaml-cpp's parse and emit of the same file, in the same run, is the reference. Saving is
// measured against a durable atomic save of the same bytes done directly.
//
//   mm_window_bench [benchmark flags]         the benchmarks
//   mm_window_bench --peak-memory=MB          drops a drop table of about MB megabytes and prints
//                                             the process's peak memory above the open editor
//   mm_window_bench --peak-memory=MB --without-view   the same read by the model alone
//   mm_window_bench --peak-memory=MB --mob    the same with a mob file of about MB megabytes
//   mm_window_bench --peak-memory=MB --every-section   a mob file with every section kind
//   mm_window_bench --peak-memory=MB --after-small-read   the editor first reads a small file of
//                                             the same kind, and the peak is taken above that

#include "generated_files.h"

#include "droptable_editor/droptable_names.h"
#include "mob_editor/mob_names.h"
#include "qt/fonts.h"
#include "qt/window_renderer.h"
#include "shell/file_saving.h"
#include "shell/program.h"
#include "shell/save_and_drop.h"
#include "support/recording_desktop.h"
#include "support/window_fixture.h"
#include "ui/window_manager.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr std::string_view drop_target = "拖放对象1";
constexpr std::string_view droptable_radio = "读取配置项掉落表单选框";
constexpr std::string_view unrecognised_start = "文件中有本辅助无法识别的内容";

// Counts the model's writes of one edit box and the paints of its widget after the last write.
// A large text is shown by another widget than the editor: the paints of whichever widget shows
// the box when they come count. The application's event filter sees them all, so a widget that
// takes over during the drop needs no extra paint to be watched.
class PreviewWatch final : public QObject, public mm::ui::WindowObserver {
public:
    PreviewWatch(mm::qt_front::WindowView& view, std::string_view box)
        : m_window(view.model())
        , m_view(view)
        , m_box(box)
    {
        if (!view.widget_for(box))
            throw std::runtime_error("no preview widget " + std::string(box));
        m_window.add_observer(this);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PreviewWatch() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        m_window.remove_observer(this);
    }
    PreviewWatch(const PreviewWatch&) = delete;
    PreviewWatch& operator=(const PreviewWatch&) = delete;

    void control_changed(const mm::ui::Control& control, mm::ui::ChangeKind what) override
    {
        if (what == mm::ui::ChangeKind::Text && control.name() == m_box) {
            ++writes;
            painted = false;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && writes > 0) {
            auto* shown = qobject_cast<QAbstractScrollArea*>(m_view.widget_for(m_box));
            if (shown && watched == shown->viewport())
                painted = true;
        }
        return QObject::eventFilter(watched, event);
    }

    // Runs the event loop until the box has been written and then painted; false after a minute
    // and a half without that.
    bool wait_for_paint()
    {
        QElapsedTimer timer;
        timer.start();
        while (writes == 0 || !painted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (timer.elapsed() > 90'000)
                return false;
        }
        return true;
    }

    void arm()
    {
        writes = 0;
        painted = false;
    }

    int writes = 0;
    bool painted = false;

private:
    mm::ui::Window& m_window;
    mm::qt_front::WindowView& m_view;
    std::string m_box;
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The program started as main() starts it, the editor opened with its load button and shown.
class EditorOnScreen final {
public:
    EditorOnScreen()
    {
        program.start();
        program.on_load_clicked();
        editor = program.editor_window();
        if (!editor)
            throw std::runtime_error("the editor did not open");
        auto& target = editor->drop_target(drop_target);
        if (!target.registered())
            target.register_window();
        view = renderer.view_for(*editor);
        if (!view || !QTest::qWaitForWindowExposed(view))
            throw std::runtime_error("the editor is not shown");
        settle();
    }

    // Drag enter and drop events as the desktop sends them, then the event loop until the preview
    // has painted what the drop wrote.
    bool drop(const std::filesystem::path& file, PreviewWatch& watch)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
        const QPoint pos = view->rect().center();
        QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &enter);
        if (!enter.isAccepted())
            return false;
        watch.arm();
        QDropEvent drop_event(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &drop_event);
        return drop_event.isAccepted() && watch.wait_for_paint();
    }

    bool any_unrecognised_message() const
    {
        for (const std::string& message : desktop.messages) {
            if (message.starts_with(unrecognised_start))
                return true;
        }
        return false;
    }

    std::vector<std::string> faults;
    mm::test::TempDir directory;
    mm::test::RecordingDesktop desktop {directory.path()};
    mm::ui::WindowManager windows;
    mm::qt_front::WindowRenderer renderer {windows, [this](const std::string& message) { faults.push_back(message); }};
    mm::shell::Program program {windows, desktop};
    mm::ui::Window* editor = nullptr;
    mm::qt_front::WindowView* view = nullptr;
};

// Set when a benchmark could not do its work; the run then fails.
bool any_failed = false;

void fail(benchmark::State& state, const std::string& why)
{
    any_failed = true;
    state.SkipWithError(why.c_str());
}

// The generated mob file of each size, written once into a folder that lives for the whole run.
const std::filesystem::path& mob_file(int lines)
{
    static mm::test::TempDir folder;
    static std::map<int, std::filesystem::path> files;
    auto it = files.find(lines);
    if (it != files.end())
        return it->second;
    const std::filesystem::path path = folder.path() / ("骷髅王" + std::to_string(lines) + ".yml");
    std::ofstream(path, std::ios::binary) << mm::bench::mob_file_text(lines);
    return files.emplace(lines, path).first->second;
}

std::string file_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A drop that read the file back unchanged, with no fault and no message about unread lines.
bool drop_read_whole_file(EditorOnScreen& screen, const std::filesystem::path& file, std::string& why)
{
    const std::string& preview = screen.editor->edit_box(mm::mob_editor::mob_names::preview_box).text();
    if (!screen.faults.empty())
        why = "handler fault: " + screen.faults.front();
    else if (screen.any_unrecognised_message())
        why = "the reader did not recognise every line";
    else if (preview != file_text(file))
        why = "the preview differs from the file";
    return why.empty();
}

// Drops the file before a benchmark's loop: true when the preview painted it and it was read back
// whole; otherwise the benchmark has failed.
bool drop_until_read(benchmark::State& state, EditorOnScreen& screen, PreviewWatch& watch, const std::filesystem::path& file)
{
    std::string why;
    if (!screen.drop(file, watch))
        why = "the drop was refused or the preview never painted";
    if (!why.empty() || !drop_read_whole_file(screen, file, why)) {
        fail(state, why);
        return false;
    }
    return true;
}

void BM_DropMobUntilPainted(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::filesystem::path& file = mob_file(lines);
    for (auto _ : state) {
        state.PauseTiming();
        std::string why;
        {
            EditorOnScreen screen;
            PreviewWatch watch(*screen.view, mm::mob_editor::mob_names::preview_box.text());
            state.ResumeTiming();
            const bool painted = screen.drop(file, watch);
            state.PauseTiming();
            if (!painted)
                why = "the drop was refused or the preview never painted";
            else
                drop_read_whole_file(screen, file, why);
        }
        if (!why.empty()) {
            fail(state, why);
            break;
        }
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DropMobUntilPainted)->Arg(1000)->Arg(2000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One key typed into the name box of a dropped mob, until the preview has painted the rebuilt
// text; typing and erasing alternate so the name stays short. At 100,000 lines the preview is
// shown by the view for large texts.
void BM_KeyInNameBoxUntilPainted(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::filesystem::path& file = mob_file(lines);
    EditorOnScreen screen;
    PreviewWatch watch(*screen.view, mm::mob_editor::mob_names::preview_box.text());
    if (!drop_until_read(state, screen, watch, file))
        return;
    auto* name = screen.view->widget_as<QLineEdit>(mm::mob_editor::mob_names::name_box);
    screen.view->activateWindow();
    name->setFocus();
    settle();
    bool typed = false;
    for (auto _ : state) {
        watch.arm();
        QTest::keyClick(name, typed ? Qt::Key_Backspace : Qt::Key_A);
        typed = !typed;
        if (!watch.wait_for_paint()) {
            fail(state, "the preview never painted");
            break;
        }
    }
    if (!screen.faults.empty())
        fail(state, "handler fault: " + screen.faults.front());
    state.counters["lines"] = lines;
}
BENCHMARK(BM_KeyInNameBoxUntilPainted)->Arg(2000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: yaml-cpp loading the same file and writing it out again.
void BM_YamlCppParseAndEmit(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::string text = file_text(mob_file(lines));
    for (auto _ : state) {
        const YAML::Node node = YAML::Load(text);
        YAML::Emitter out;
        out << node;
        benchmark::DoNotOptimize(out.c_str());
    }
    state.counters["lines"] = lines;
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_YamlCppParseAndEmit)->Arg(1000)->Arg(2000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// 生成配置 pressed for a dropped mob (a real mouse click on its button), until the saved message has
// been shown: the desktop records it as the message box would show it, inside the click. Every
// save must write the preview's bytes and show "配置以生成" alone, with no warning.
void BM_SaveUntilMessage(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::filesystem::path& file = mob_file(lines);
    EditorOnScreen screen;
    PreviewWatch watch(*screen.view, mm::mob_editor::mob_names::preview_box.text());
    if (!drop_until_read(state, screen, watch, file))
        return;
    auto* button = screen.view->widget_as<QPushButton>(mm::mob_editor::mob_names::save_button);
    if (!button || !button->isVisible()) {
        fail(state, "the generate button is not shown");
        return;
    }
    settle();
    const std::string& name = screen.editor->edit_box(mm::mob_editor::mob_names::name_box).text();
    const std::filesystem::path saved = screen.directory.path() / "Mobs" / mm::shell::text_path(name + ".yml");
    for (auto _ : state) {
        screen.desktop.messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        while (screen.desktop.messages.empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (screen.desktop.messages != std::vector<std::string> {std::string(mm::shell::saved_message)}) {
            fail(state, "the save said: " + screen.desktop.messages.front());
            break;
        }
    }
    if (!screen.faults.empty())
        fail(state, "handler fault: " + screen.faults.front());
    else if (file_text(saved) != file_text(file))
        fail(state, "the saved file differs from the preview");
    state.counters["lines"] = lines;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_SaveUntilMessage)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: the same bytes saved durably and atomically, directly: a temporary file written
// and flushed, renamed over the target, the folder flushed.
bool durable_save(const std::filesystem::path& folder, const std::string& bytes)
{
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return false;
    bool done = false;
    const int fd = ::openat(directory, "save.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0) {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (n <= 0)
                break;
            written += static_cast<std::size_t>(n);
        }
        done = written == bytes.size() && ::fsync(fd) == 0;
        done = ::close(fd) == 0 && done;
        done = done && ::renameat(directory, "save.tmp", directory, "骷髅王.yml") == 0 && ::fsync(directory) == 0;
    }
    ::close(directory);
    return done;
}

void BM_DurableAtomicSave(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::string bytes = file_text(mob_file(lines));
    mm::test::TempDir folder;
    for (auto _ : state) {
        if (!durable_save(folder.path(), bytes)) {
            fail(state, "the durable save failed");
            break;
        }
    }
    if (file_text(folder.path() / "骷髅王.yml") != bytes)
        fail(state, "the saved file differs");
    state.counters["lines"] = lines;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DurableAtomicSave)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

long status_kib(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0)
            return std::stol(line.substr(length));
    }
    return -1;
}

struct PeakMemory {
    long baseline_kib = 0;
    long peak_kib = 0;
    long after_kib = 0;
    qint64 milliseconds = 0;
};

// Resets the peak resident size to the current one and returns that.
long start_peak_measure()
{
    malloc_trim(0);
    const long baseline = status_kib("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";
    return baseline;
}

// The kind of file whose read is measured: its radio box and preview box.
struct ReadKind {
    std::string_view radio;
    std::string_view preview;
};
constexpr ReadKind droptable_read {droptable_radio, mm::droptable_editor::droptable_names::preview_box.text()};
constexpr ReadKind mob_read {mm::mob_editor::mob_names::read_radio.text(), mm::mob_editor::mob_names::preview_box.text()};

bool any_unrecognised(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages) {
        if (message.starts_with(unrecognised_start))
            return true;
    }
    return false;
}

// The file read through the real window: the radio box clicked, the file dragged and dropped, the
// preview painted.
std::optional<PeakMemory> drop_on_screen(const std::filesystem::path& path, const ReadKind& kind,
                                         const std::optional<std::filesystem::path>& first)
{
    EditorOnScreen screen;
    auto* radio = screen.view->widget_as<QRadioButton>(kind.radio);
    if (!radio)
        throw std::runtime_error("no radio box " + std::string(kind.radio));
    radio->click();
    const std::string_view preview = kind.preview;
    PreviewWatch watch(*screen.view, preview);
    settle();
    if (first) {
        if (!screen.drop(*first, watch))
            return std::nullopt;
        settle();
    }
    PeakMemory memory;
    memory.baseline_kib = start_peak_measure();
    QElapsedTimer timer;
    timer.start();
    const bool painted = screen.drop(path, watch);
    memory.milliseconds = timer.elapsed();
    memory.peak_kib = status_kib("VmHWM:");
    memory.after_kib = status_kib("VmRSS:");
    if (!painted || !screen.faults.empty() || screen.any_unrecognised_message())
        return std::nullopt;
    return memory;
}

// The same read by the model alone, without widgets: what the widgets add is the difference.
std::optional<PeakMemory> drop_on_model(const std::filesystem::path& path, const ReadKind& kind,
                                        const std::optional<std::filesystem::path>& first)
{
    mm::test::ProgramFixture program;
    mm::ui::Window& editor = program.open_editor();
    auto& target = editor.drop_target(drop_target);
    if (!target.registered())
        target.register_window();
    editor.radio_box(kind.radio).user_click();
    if (first)
        target.user_drop(first->string());
    PeakMemory memory;
    memory.baseline_kib = start_peak_measure();
    QElapsedTimer timer;
    timer.start();
    target.user_drop(path.string());
    memory.milliseconds = timer.elapsed();
    memory.peak_kib = status_kib("VmHWM:");
    memory.after_kib = status_kib("VmRSS:");
    if (any_unrecognised(program.desktop.messages))
        return std::nullopt;
    return memory;
}

// A mob file of about `bytes` bytes.
std::string mob_file_of_size(std::size_t bytes, bool every_section)
{
    constexpr int sample_lines = 10000;
    const double per_line = static_cast<double>(mm::bench::mob_file_text(sample_lines, every_section).size()) / sample_lines;
    return mm::bench::mob_file_text(static_cast<int>(static_cast<double>(bytes) / per_line), every_section);
}

double megabytes(long kib)
{
    return static_cast<double>(kib) * 1024.0 / 1e6;
}

// Peak resident memory while a drop table (or a mob file) of about `size` MB is read, above the
// open editor.
int measure_peak_memory(double size, bool with_view, bool mob, bool every_section, bool after_small_read)
{
    mm::test::TempDir folder;
    std::optional<std::filesystem::path> first;
    if (after_small_read) {
        // A file of the same kind, a few kilobytes.
        constexpr std::size_t small_bytes = 4000;
        first = folder.path() / (mob ? "小骷髅.yml" : "小掉落.yml");
        std::ofstream(*first, std::ios::binary) << (mob ? mob_file_of_size(small_bytes, every_section) : mm::bench::droptable_file_text(small_bytes));
    }
    const std::filesystem::path path = folder.path() / (mob ? "骷髅王.yml" : "全部掉落.yml");
    {
        const auto bytes = static_cast<std::size_t>(size * 1e6);
        const std::string text = mob ? mob_file_of_size(bytes, every_section) : mm::bench::droptable_file_text(bytes);
        std::ofstream(path, std::ios::binary) << text;
    }
    const double file_mb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    const ReadKind& kind = mob ? mob_read : droptable_read;
    const std::optional<PeakMemory> memory = with_view ? drop_on_screen(path, kind, first) : drop_on_model(path, kind, first);
    if (!memory) {
        std::fprintf(stderr, "the drop failed\n");
        return 1;
    }
    const double above = megabytes(memory->peak_kib - memory->baseline_kib);
    std::printf("%s%s\n", with_view ? "real window" : "model alone, no widgets",
                after_small_read ? ", after a small file was read" : ", first file read");
    std::printf("%s      %8.1f MB\n", !mob ? "drop table file" : every_section ? "mob, every sect"
                                                                               : "mob file       ",
                file_mb);
    std::printf("open editor          %8.1f MB resident\n", megabytes(memory->baseline_kib));
    std::printf("peak while reading   %8.1f MB resident (%.1f MB above the open editor, %.2f times the file)\n",
                megabytes(memory->peak_kib), above, above / file_mb);
    std::printf("after reading        %8.1f MB resident\n", megabytes(memory->after_kib));
    std::printf("drop until done      %8lld ms\n", static_cast<long long>(memory->milliseconds));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    mm::qt_front::prepare_application(app);
    constexpr std::string_view peak_flag = "--peak-memory=";
    bool with_view = true;
    bool mob = false;
    bool every_section = false;
    bool after_small_read = false;
    double peak_size = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(peak_flag))
            peak_size = std::stod(std::string(arg.substr(peak_flag.size())));
        else if (arg == "--without-view")
            with_view = false;
        else if (arg == "--mob")
            mob = true;
        else if (arg == "--every-section")
            mob = every_section = true;
        else if (arg == "--after-small-read")
            after_small_read = true;
    }
    if (peak_size > 0)
        return measure_peak_memory(peak_size, with_view, mob, every_section, after_small_read);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // A filter that matches nothing, or a benchmark that failed, is a broken run.
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return ran > 0 && !any_failed ? 0 : 1;
}
