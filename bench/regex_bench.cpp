#include "shell/regex/regex_matcher.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using mm::shell::regex::RegexMatcher;

// An HTML-like page of `bytes` bytes with Chinese text, tags and numbers on many lines.
std::string page_of(std::size_t bytes)
{
    const std::string unit = "<div class=\"row\"><p>骷髅王 level 12 版本 2.5</p><meta name=x content=y></div>\r\n";
    std::string page;
    page.reserve(bytes + unit.size());
    while (page.size() < bytes)
        page += unit;
    page.resize(bytes);
    return page;
}

// Global matching with many matches; time per byte stays flat as the subject grows.
void BM_GlobalWords(benchmark::State& state)
{
    const std::string subject = page_of(static_cast<std::size_t>(state.range(0)));
    RegexMatcher matcher;
    for (auto _ : state) {
        if (!matcher.execute("(\\w+)\\s+(\\d+)", subject))
            state.SkipWithError("execute failed");
        benchmark::DoNotOptimize(matcher.match_count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GlobalWords)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The client's charset pattern over a whole page, meta tags without a charset on every line.
void BM_GlobalCharsetPattern(benchmark::State& state)
{
    const std::string subject = page_of(static_cast<std::size_t>(state.range(0)));
    RegexMatcher matcher;
    for (auto _ : state) {
        if (!matcher.execute("<meta.+?charset=[^\\w]?([-\\w]+)", subject))
            state.SkipWithError("execute failed");
        benchmark::DoNotOptimize(matcher.match_count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GlobalCharsetPattern)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Multiline line anchors over a page of CR LF lines: a match on every line.
void BM_GlobalLineAnchors(benchmark::State& state)
{
    const std::string subject = page_of(static_cast<std::size_t>(state.range(0)));
    RegexMatcher matcher;
    for (auto _ : state) {
        if (!matcher.execute("^<div[^>]*>|</div>$", subject))
            state.SkipWithError("execute failed");
        benchmark::DoNotOptimize(matcher.match_count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GlobalLineAnchors)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Runaway backtracking over a few kilobytes: the time until the bounds give up.
void BM_RunawayPatternFails(benchmark::State& state)
{
    const std::string subject(static_cast<std::size_t>(state.range(0)), 'a');
    RegexMatcher matcher;
    for (auto _ : state) {
        if (matcher.execute("(?:a+)+b|a", subject))
            state.SkipWithError("the runaway pattern was not stopped");
    }
}
BENCHMARK(BM_RunawayPatternFails)->Arg(4 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
