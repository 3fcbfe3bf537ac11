/*
 * Times the marker search and the line splitting of common/text.h on the same generated text,
 * which is built before each timed loop starts.
 */
#include "common/text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string sample_text()
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "    Health: 100  #[[等级调整]实体血量]***\r\n";
    // The block between the markers follows the 300 filler lines, so it sits at the end of the
    // text.
    text += "  Drops:  #[掉落物]***\r\n  - STONE 1 1\r\n#[掉落物内容]***\r\n";
    return text;
}

void BM_TextBetweenMarkers(benchmark::State& state)
{
    const std::string text = sample_text();
    for (auto _ : state)
        benchmark::DoNotOptimize(mm::common::text_between_markers(text, "  Drops:  #[掉落物]***\r\n", "#[掉落物内容]***"));
}
BENCHMARK(BM_TextBetweenMarkers);

void BM_SplitLines(benchmark::State& state)
{
    const std::string text = sample_text();
    for (auto _ : state)
        benchmark::DoNotOptimize(mm::common::split_text(text, "\r\n"));
}
BENCHMARK(BM_SplitLines);

}  // namespace

BENCHMARK_MAIN();
