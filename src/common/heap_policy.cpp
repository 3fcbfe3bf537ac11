#include "common/heap_policy.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <system_error>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace mm::common {

namespace {

// The value of the last GLIBC_TUNABLES entry that sets `name`.
std::optional<std::string_view> tunable(std::string_view tunables, std::string_view name)
{
    std::optional<std::string_view> value;
    for (;;) {
        const std::size_t end = tunables.find(':');
        const std::string_view entry = tunables.substr(0, end);
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos && entry.substr(0, equals) == name)
            value = entry.substr(equals + 1);
        if (end == std::string_view::npos)
            return value;
        tunables.remove_prefix(end + 1);
    }
}

// A number as glibc writes its settings: decimal, 0x-hexadecimal or 0-led octal.
std::optional<std::size_t> plain_number(std::string_view text)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    } else if (text.size() > 1 && text[0] == '0') {
        text.remove_prefix(1);
        base = 8;
    }
    std::size_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::size_t> setting(const char* tunables, std::string_view tunable_name, const char* variable)
{
    std::optional<std::string_view> text;
    if (tunables)
        text = tunable(tunables, tunable_name);
    if (!text && variable)
        text = variable;
    return text ? plain_number(*text) : std::nullopt;
}

#if defined(M_MMAP_THRESHOLD)
// glibc's own values: a threshold not set is 128 KiB; while neither is set both move up with each
// large block freed, the mapping threshold to its size (up to 32 MiB on a 64-bit system), the trim
// threshold to twice that.
constexpr std::size_t allocator_default = 128 << 10;
constexpr std::size_t moving_mapped_top = (4 << 20) * sizeof(long);
constexpr std::size_t moving_trimmed_top = 2 * moving_mapped_top;

// Inside a scope blocks from large_block on are mapped. The free top of the heap is given back
// only past kept_free: giving back every small stretch there would cost each read page faults
// when the heap grows again.
constexpr std::size_t large_block = 128 << 10;
constexpr std::size_t kept_free = 64 << 20;

struct InForce {
    std::size_t mapped_from;
    std::size_t trimmed_from;
};

// The thresholds in force before the first scope. glibc has no getter for them, so they are taken
// from the environment, which it reads at start; a mallopt call made elsewhere is not seen. Where
// the environment set neither, glibc was moving them itself, which setting them ends for good: the
// values they move up to stand in for them.
InForce before_scopes()
{
    static const InForce in_force = [] {
        const HeapThresholds set = heap_thresholds_from_environment(std::getenv("GLIBC_TUNABLES"), std::getenv("MALLOC_MMAP_THRESHOLD_"), std::getenv("MALLOC_TRIM_THRESHOLD_"));
        if (!set.mapped_from && !set.trimmed_from)
            return InForce {moving_mapped_top, moving_trimmed_top};
        return InForce {set.mapped_from.value_or(allocator_default), set.trimmed_from.value_or(allocator_default)};
    }();
    return in_force;
}

int as_setting(std::size_t bytes)
{
    return static_cast<int>(std::min<std::size_t>(bytes, INT_MAX));
}

void set_thresholds(InForce thresholds)
{
    mallopt(M_MMAP_THRESHOLD, as_setting(thresholds.mapped_from));
    mallopt(M_TRIM_THRESHOLD, as_setting(thresholds.trimmed_from));
}
#endif

// Scopes nest; only the outermost one sets and restores.
int depth = 0;

}  // namespace

HeapThresholds heap_thresholds_from_environment(const char* tunables, const char* mmap_threshold, const char* trim_threshold)
{
    return {setting(tunables, "glibc.malloc.mmap_threshold", mmap_threshold),
            setting(tunables, "glibc.malloc.trim_threshold", trim_threshold)};
}

HeapGivesBackLargeBlocks::HeapGivesBackLargeBlocks()
{
    if (depth++ > 0)
        return;
#if defined(M_MMAP_THRESHOLD)
    const InForce before = before_scopes();
    set_thresholds({std::min(before.mapped_from, large_block), std::max(before.trimmed_from, kept_free)});
#endif
}

HeapGivesBackLargeBlocks::~HeapGivesBackLargeBlocks()
{
    if (--depth > 0)
        return;
#if defined(M_MMAP_THRESHOLD)
    set_thresholds(before_scopes());
#endif
}

}  // namespace mm::common
