#include "common/heap_policy.h"

#include "common/sanitizers.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace {

using mm::common::HeapThresholds;

struct EnvironmentCase {
    const char* name;
    const char* tunables;
    const char* mmap_threshold;
    const char* trim_threshold;
    HeapThresholds thresholds;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os)
{
    *os << c.name;
}

class HeapThresholdsFromEnvironment : public ::testing::TestWithParam<EnvironmentCase> { };

TEST_P(HeapThresholdsFromEnvironment, AreReadAsTheAllocatorReadsThem)
{
    const EnvironmentCase& c = GetParam();
    EXPECT_EQ(mm::common::heap_thresholds_from_environment(c.tunables, c.mmap_threshold, c.trim_threshold), c.thresholds);
}

constexpr std::size_t kib = 1024;
constexpr std::size_t mib = kib * kib;

INSTANTIATE_TEST_SUITE_P(
    Cases, HeapThresholdsFromEnvironment,
    ::testing::Values(
        EnvironmentCase {"NothingSet", nullptr, nullptr, nullptr, {}},
        EnvironmentCase {"OldVariables", nullptr, "1048576", "65536", {mib, 64 * kib}},
        EnvironmentCase {"HexadecimalAndOctal", nullptr, "0x100000", "0200000", {mib, 64 * kib}},
        EnvironmentCase {"Zero", nullptr, "0", nullptr, {0, std::nullopt}},
        EnvironmentCase {"TunablesAmongOtherEntries", "glibc.malloc.arena_max=2:glibc.malloc.mmap_threshold=524288:glibc.malloc.trim_threshold=1048576", nullptr, nullptr, {512 * kib, mib}},
        EnvironmentCase {"EachTunableBeforeItsOldVariable", "glibc.malloc.mmap_threshold=524288", "2097152", "65536", {512 * kib, 64 * kib}},
        EnvironmentCase {"TheLastTunableEntryCounts", "glibc.malloc.mmap_threshold=2097152:glibc.malloc.mmap_threshold=524288", nullptr, nullptr, {512 * kib, std::nullopt}},
        EnvironmentCase {"EmptyTunables", "", "1048576", nullptr, {mib, std::nullopt}},
        EnvironmentCase {"TunablesOfOtherNamesOrWithoutValue", "glibc.malloc.mmap_threshold:xglibc.malloc.trim_threshold=5:glibc.malloc.mmap_threshold_x=7", nullptr, nullptr, {}},
        EnvironmentCase {"UnitsSignsAndSpacesAreNotNumbers", nullptr, "1k", " 65536", {}},
        EnvironmentCase {"EmptyOrNegative", "glibc.malloc.trim_threshold=-1", "", nullptr, {}},
        EnvironmentCase {"BareHexadecimalOrTooLarge", nullptr, "0x", "99999999999999999999999", {}}),
    mm::test::CaseName());

// The sanitizers bring an allocator of their own.
#if defined(M_MMAP_THRESHOLD) && !MM_ADDRESS_SANITIZER
struct FreeDeleter {
    void operator()(void* block) const { std::free(block); }
};
using Block = std::unique_ptr<void, FreeDeleter>;

// A block of `bytes`, written, so that its pages are resident.
Block written_block(std::size_t bytes)
{
    Block block(std::malloc(bytes));
    if (block) {
        std::memset(block.get(), 1, bytes);
        asm volatile(""
                     :
                     : "r"(block.get())
                     : "memory");
    }
    return block;
}

// Bytes held in blocks that have a mapping of their own.
std::size_t mapped_bytes()
{
    return mallinfo2().hblkhd;
}

constexpr std::size_t two_mb = std::size_t {2} << 20;
constexpr std::size_t eight_mb = std::size_t {8} << 20;

bool environment_sets_thresholds()
{
    return mm::common::heap_thresholds_from_environment(std::getenv("GLIBC_TUNABLES"), std::getenv("MALLOC_MMAP_THRESHOLD_"), std::getenv("MALLOC_TRIM_THRESHOLD_")) != HeapThresholds {};
}

// Freeing a block of several megabytes makes the allocator take later blocks of up to that size
// from its heap, where they stay resident once freed. Inside the scope they are mapped; after
// it, they come from the heap again, to be reused.
TEST(HeapPolicy, LargeBlocksAreMappedOnlyInsideTheScope)
{
    if (environment_sets_thresholds())
        GTEST_SKIP() << "the environment sets the allocator's thresholds";
    {
        const mm::common::HeapGivesBackLargeBlocks outer;
        written_block(eight_mb).reset();
        {
            const mm::common::HeapGivesBackLargeBlocks inner;
        }
        const std::size_t before = mapped_bytes();
        const Block block = written_block(two_mb);
        ASSERT_NE(block, nullptr);
        EXPECT_GE(mapped_bytes(), before + two_mb) << "a nested scope's end ended the outer one";
    }
    const std::size_t before = mapped_bytes();
    const Block block = written_block(two_mb);
    ASSERT_NE(block, nullptr);
    EXPECT_LT(mapped_bytes(), before + two_mb);
}

// For blocks of 96 KiB, 512 KiB and 2 MiB: M where a fresh one gets a mapping of its own, h where
// it comes from the heap. Then T where 4 MiB of small blocks freed at the top of the heap go back
// to the system, k where they are kept. A block that fits in the free top of the heap is taken
// from there whatever its size, so that top is given back first.
std::string mapped_sizes()
{
    malloc_trim(0);
    std::string sizes;
    for (const std::size_t bytes : {96 * kib, 512 * kib, 2 * mib}) {
        const std::size_t before = mapped_bytes();
        const Block block = written_block(bytes);
        sizes += mapped_bytes() >= before + bytes ? 'M' : 'h';
    }
    // Reserved first, so that nothing of the vector's lies between the blocks and the top.
    std::vector<Block> small;
    small.reserve(4 * mib / (48 * kib) + 1);
    for (std::size_t bytes = 0; bytes < 4 * mib; bytes += 48 * kib)
        small.push_back(written_block(48 * kib));
    small.clear();
    sizes += mallinfo2().keepcost < mib ? 'T' : 'k';
    return sizes;
}

// Prints which blocks are mapped before a scope, inside it (after a large block was freed and a
// nested scope ended) and after it, and ends the process.
[[noreturn]] void print_mapped_sizes_and_exit()
{
    const std::string before = mapped_sizes();
    std::string inside;
    {
        const mm::common::HeapGivesBackLargeBlocks outer;
        written_block(eight_mb).reset();
        {
            const mm::common::HeapGivesBackLargeBlocks inner;
        }
        inside = mapped_sizes();
    }
    const std::string after = mapped_sizes();
    std::fprintf(stderr, "before %s inside %s after %s\n", before.c_str(), inside.c_str(), after.c_str());
    std::exit(0);
}

// Sets an environment variable, or unsets it for null, until it goes.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        set(value);
    }
    ~EnvironmentVariable() { set(m_old ? m_old->c_str() : nullptr); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void set(const char* value) const
    {
        if (value)
            setenv(m_name, value, 1);
        else
            unsetenv(m_name);
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

struct SettingCase {
    const char* name;
    const char* tunables;
    const char* mmap_threshold;
    const char* trim_threshold;
    const char* mapped;  // before, inside and after the scope, as print_mapped_sizes_and_exit prints them
};

void PrintTo(const SettingCase& c, std::ostream* os)
{
    *os << c.name;
}

class HeapPolicyAfterASetting : public ::testing::TestWithParam<SettingCase> { };

// The allocator reads the environment only when a process starts, so each case runs in a process
// of its own started with it.
TEST_P(HeapPolicyAfterASetting, TheSettingIsInForceAgainAfterTheScope)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SettingCase& c = GetParam();
    const EnvironmentVariable tunables("GLIBC_TUNABLES", c.tunables);
    const EnvironmentVariable mmap_threshold("MALLOC_MMAP_THRESHOLD_", c.mmap_threshold);
    const EnvironmentVariable trim_threshold("MALLOC_TRIM_THRESHOLD_", c.trim_threshold);
    EXPECT_EXIT(print_mapped_sizes_and_exit(), ::testing::ExitedWithCode(0), c.mapped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeapPolicyAfterASetting,
    ::testing::Values(
        SettingCase {"MappingThresholdOfTheOldVariable", nullptr, "1048576", nullptr, "before hhMT inside hMMk after hhMT"},
        SettingCase {"MappingThresholdOfTheTunables", "glibc.malloc.arena_max=1:glibc.malloc.mmap_threshold=1048576", "65536", nullptr, "before hhMT inside hMMk after hhMT"},
        SettingCase {"LowerMappingThresholdStaysInside", nullptr, "65536", nullptr, "before MMMT inside MMMk after MMMT"},
        SettingCase {"TrimThresholdAloneFixesTheMappingOneAtItsDefault", nullptr, nullptr, "1048576", "before hMMT inside hMMk after hMMT"}),
    mm::test::CaseName());
#endif

}  // namespace
