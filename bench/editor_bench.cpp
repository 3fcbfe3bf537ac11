#include "mob_editor/mob_format.h"
#include "mob_editor/mob_text.h"
#include "support/window_fixture.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A mob with a long Options list: every edit rebuilds the whole text from the controls.
void BM_RefreshMobPreviewWithManyOptions(benchmark::State& state)
{
    mm::test::ProgramFixture program;
    mm::ui::Window& editor = program.open_editor();
    editor.edit_box("生物实体基础实体名编辑框").set_text("骷髅王");
    auto options = mm::editor::section_of(editor, mm::mob_editor::options_list);
    for (int i = 0; i < state.range(0); ++i)
        options.add("[选项" + std::to_string(i) + "] [数值: 1] [通用]",
                    "    Option" + std::to_string(i) + ": 1  #[[通用]选项" + std::to_string(i) + "]***");
    for (auto _ : state)
        mm::mob_editor::refresh_mob_preview(editor);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshMobPreviewWithManyOptions)->Arg(10)->Arg(300);

// The user typing one character into a base box: the change handler rebuilds the preview.
void BM_TypeIntoMobName(benchmark::State& state)
{
    mm::test::ProgramFixture program;
    mm::ui::Window& editor = program.open_editor();
    auto& name = editor.edit_box("生物实体基础实体名编辑框");
    std::string text;
    for (auto _ : state) {
        text = text.size() > 40 ? std::string() : text + "a";
        name.user_type(text);
    }
}
BENCHMARK(BM_TypeIntoMobName);

// Opening the editor window: layout, handlers, created handler (folders, tips, combos).
void BM_OpenEditorWindow(benchmark::State& state)
{
    for (auto _ : state) {
        mm::test::ProgramFixture program;
        benchmark::DoNotOptimize(&program.open_editor());
    }
}
BENCHMARK(BM_OpenEditorWindow)->Unit(benchmark::kMillisecond);

}  // namespace
