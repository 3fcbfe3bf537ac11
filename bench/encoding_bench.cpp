#include "common/encoding.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t page_bytes = 1 << 20;

// A GBK page of about a megabyte ("版本前缀2.6版本后缀" and markup, CR LF lines), with one byte that
// is no GBK byte every `bad_every` bytes (0: none, 1: every byte is such a byte).
std::string gbk_page(std::size_t bad_every)
{
    if (bad_every == 1)
        return std::string(page_bytes, '\xFF');
    const std::string unit = "<p>\xB0\xE6\xB1\xBE\xC7\xB0\xD7\xBA"
                             "2.6\xB0\xE6\xB1\xBE\xBA\xF3\xD7\xBA</p>\r\n";
    std::string page;
    while (page.size() < page_bytes) {
        page += unit;
        if (bad_every > 0 && page.size() % bad_every < unit.size())
            page += '\xFF';
    }
    return page;
}

void BM_DecodeGbkPage(benchmark::State& state)
{
    const std::string page = gbk_page(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(mm::common::decode_charset(page, "GBK"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
}
// No bad byte, one about every 64 bytes, every byte bad.
BENCHMARK(BM_DecodeGbkPage)->Arg(0)->Arg(64)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DecodeUtf8PageEveryByteBad(benchmark::State& state)
{
    const std::string page(page_bytes, '\xFF');
    for (auto _ : state)
        benchmark::DoNotOptimize(mm::common::decode_charset(page, "utf-8"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_DecodeUtf8PageEveryByteBad)->Unit(benchmark::kMillisecond);

// A megabyte of post text: Chinese (all in GBK) or emoji (none in GBK, each sent as "?").
void BM_GbkBytes(benchmark::State& state)
{
    const std::string unit = state.range(0) == 0 ? "中文" : "\xF0\x9F\x98\x80";
    std::string text;
    while (text.size() < page_bytes)
        text += unit;
    for (auto _ : state)
        benchmark::DoNotOptimize(mm::common::gbk_bytes(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_GbkBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
