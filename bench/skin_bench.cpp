#include "shell/skins.h"
#include "support/recording_skin_library.h"

#include <benchmark/benchmark.h>

namespace {

// Start-up's part: the emulated machine made and the stored skin library mapped into it, DllMain
// included.
void BM_LoadSkinLibrary(benchmark::State& state)
{
    for (auto _ : state) {
        auto loader = mm::shell::create_skin_loader(nullptr);
        mm::shell::load_skin_library(*loader);
        if (loader->loader().module_base() == 0)
            state.SkipWithError("the skin library did not load");
    }
}
BENCHMARK(BM_LoadSkinLibrary)->Unit(benchmark::kMillisecond);

// One press of "确认": SkinH_AttachRes reads the stored skin in the emulator and hands its colours
// to the host module.
void BM_AttachSkin(benchmark::State& state)
{
    mm::test::RecordingSkinLibrary skins;
    auto loader = mm::shell::create_skin_loader(&skins);
    mm::shell::load_skin_library(*loader);
    const std::string_view skin = mm::shell::stored_skin_data(0);
    for (auto _ : state) {
        mm::shell::attach_skin_from_memory(*loader, skin, "", 0, 0, 0);
        if (skins.painted.size() != 1)
            state.SkipWithError("the skin was not applied");
        skins.painted.clear();
    }
}
BENCHMARK(BM_AttachSkin)->Unit(benchmark::kMicrosecond);

}  // namespace
