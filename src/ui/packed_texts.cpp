#include "ui/packed_texts.h"

#include "common/sanitizers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

// Buffers from own_mapping_bytes on keep a mapping of their own, except where the address
// sanitizer checks the build: there every buffer is the allocator's, so that it sees each access.
#if defined(__linux__) && !MM_ADDRESS_SANITIZER
#define MM_PACKED_TEXTS_OWN_MAPPINGS 1
#include <sys/mman.h>
#include <unistd.h>
#else
#define MM_PACKED_TEXTS_OWN_MAPPINGS 0
#endif

#if MM_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace mm::ui {

namespace {

// The store's buffers are plain bytes, so they grow with realloc, which moves a large block's
// pages instead of copying them: a growing list never holds its old and new buffer at once.
#if MM_PACKED_TEXTS_OWN_MAPPINGS
// A buffer of own_mapping_bytes or more keeps a mapping of its own, grown with mremap: the
// allocator puts blocks of a few megabytes on its heap once a block that size was freed (it raises
// its mapping threshold), and there the blocks a growing list leaves behind stay resident.
constexpr std::size_t own_mapping_bytes = PackedTexts::own_mapping_bytes;

std::size_t page_rounded(std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}
#endif

// Tells the address sanitizer that of a buffer's `capacity` elements the first `used` are in use
// (`was` before): a read or write of the rest is reported. A buffer goes back to the allocator
// wholly in use.
template <class T>
void mark_in_use([[maybe_unused]] T* data, [[maybe_unused]] std::size_t capacity, [[maybe_unused]] std::size_t was, [[maybe_unused]] std::size_t used)
{
#if MM_ADDRESS_SANITIZER
    if (data && was != used)
        __sanitizer_annotate_contiguous_container(data, data + capacity, data + was, data + used);
#endif
}

// Gives back a buffer that grown made, `used` elements of it in use.
template <class T>
void release(T* data, std::size_t capacity, std::size_t used)
{
#if MM_PACKED_TEXTS_OWN_MAPPINGS
    if (data && capacity * sizeof(T) >= own_mapping_bytes) {
        munmap(data, capacity * sizeof(T));
        return;
    }
#endif
    mark_in_use(data, capacity, used, capacity);
    std::free(data);
}

// The buffer with room for `needed` elements, `used` of them in use and kept.
template <class T>
T* grown(T* data, std::size_t& capacity, std::size_t used, std::size_t needed)
{
    if (needed <= capacity)
        return data;
    const std::size_t wanted = std::max({needed, capacity + capacity / 2, std::size_t {64} / sizeof(T)});
#if MM_PACKED_TEXTS_OWN_MAPPINGS
    if (wanted * sizeof(T) >= own_mapping_bytes) {
        const std::size_t bytes = page_rounded(wanted * sizeof(T));
        void* moved = MAP_FAILED;
        if (data && capacity * sizeof(T) >= own_mapping_bytes) {
            moved = mremap(data, capacity * sizeof(T), bytes, MREMAP_MAYMOVE);
        } else {
            moved = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (moved != MAP_FAILED && data) {
                std::memcpy(moved, data, capacity * sizeof(T));
                std::free(data);
            }
        }
        if (moved == MAP_FAILED)
            throw std::bad_alloc();
        capacity = bytes / sizeof(T);
        return static_cast<T*>(moved);
    }
#endif
    mark_in_use(data, capacity, used, capacity);
    void* moved = std::realloc(data, wanted * sizeof(T));
    if (!moved) {
        mark_in_use(data, capacity, capacity, used);
        throw std::bad_alloc();
    }
    capacity = wanted;
    mark_in_use(static_cast<T*>(moved), capacity, capacity, used);
    return static_cast<T*>(moved);
}

template <class T>
void copy_bytes(T* to, const T* from, std::size_t count)
{
    if (count > 0)
        std::memcpy(to, from, count * sizeof(T));
}

template <class T>
void move_bytes(T* to, const T* from, std::size_t count)
{
    if (count > 0)
        std::memmove(to, from, count * sizeof(T));
}

}  // namespace

PackedTexts::PackedTexts(const PackedTexts& other)
{
    reserve_bytes(other.m_byte_count);
    reserve_ends(other.m_count);
    mark_in_use(m_bytes, m_byte_capacity, 0, other.m_byte_count);
    mark_in_use(m_ends, m_end_capacity, 0, other.m_count);
    copy_bytes(m_bytes, other.m_bytes, other.m_byte_count);
    copy_bytes(m_ends, other.m_ends, other.m_count);
    m_byte_count = other.m_byte_count;
    m_count = other.m_count;
}

PackedTexts& PackedTexts::operator=(const PackedTexts& other)
{
    if (this != &other) {
        PackedTexts copy(other);
        swap(copy);
    }
    return *this;
}

PackedTexts::PackedTexts(PackedTexts&& other) noexcept
{
    swap(other);
}

PackedTexts& PackedTexts::operator=(PackedTexts&& other) noexcept
{
    PackedTexts taken(std::move(other));
    swap(taken);
    return *this;
}

PackedTexts::~PackedTexts()
{
    release(m_bytes, m_byte_capacity, m_byte_count);
    release(m_ends, m_end_capacity, m_count);
}

void PackedTexts::swap(PackedTexts& other) noexcept
{
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_byte_count, other.m_byte_count);
    std::swap(m_byte_capacity, other.m_byte_capacity);
    std::swap(m_ends, other.m_ends);
    std::swap(m_count, other.m_count);
    std::swap(m_end_capacity, other.m_end_capacity);
}

std::string_view PackedTexts::operator[](std::size_t index) const
{
    const std::size_t begin = begin_of(index);
    return {m_bytes + begin, m_ends[index] - begin};
}

void PackedTexts::reserve_bytes(std::size_t needed)
{
    m_bytes = grown(m_bytes, m_byte_capacity, m_byte_count, needed);
}

void PackedTexts::reserve_ends(std::size_t needed)
{
    m_ends = grown(m_ends, m_end_capacity, m_count, needed);
}

void PackedTexts::push_back(std::string_view text)
{
    // A text taken from this store is found again after the buffer has grown.
    const std::less<const char*> before;
    if (!text.empty() && !before(text.data(), m_bytes) && before(text.data(), m_bytes + m_byte_count)) {
        const auto from = static_cast<std::size_t>(text.data() - m_bytes);
        reserve_bytes(m_byte_count + text.size());
        text = std::string_view(m_bytes + from, text.size());
    }
    reserve_bytes(m_byte_count + text.size());
    reserve_ends(m_count + 1);
    mark_in_use(m_bytes, m_byte_capacity, m_byte_count, m_byte_count + text.size());
    copy_bytes(m_bytes + m_byte_count, text.data(), text.size());
    m_byte_count += text.size();
    mark_in_use(m_ends, m_end_capacity, m_count, m_count + 1);
    m_ends[m_count++] = m_byte_count;
}

void PackedTexts::erase(std::size_t index)
{
    const std::size_t begin = begin_of(index);
    const std::size_t length = m_ends[index] - begin;
    move_bytes(m_bytes + begin, m_bytes + begin + length, m_byte_count - begin - length);
    mark_in_use(m_bytes, m_byte_capacity, m_byte_count, m_byte_count - length);
    m_byte_count -= length;
    for (std::size_t i = index + 1; i < m_count; ++i)
        m_ends[i - 1] = m_ends[i] - length;
    mark_in_use(m_ends, m_end_capacity, m_count, m_count - 1);
    --m_count;
}

void PackedTexts::splice(std::size_t index, std::size_t offset, std::size_t length, std::string_view with)
{
    const std::size_t at = begin_of(index) + offset;
    const std::size_t tail = m_byte_count - at - length;
    const std::size_t byte_count = m_byte_count - length + with.size();
    if (byte_count > m_byte_count) {
        reserve_bytes(byte_count);
        mark_in_use(m_bytes, m_byte_capacity, m_byte_count, byte_count);
    }
    move_bytes(m_bytes + at + with.size(), m_bytes + at + length, tail);
    copy_bytes(m_bytes + at, with.data(), with.size());
    if (byte_count < m_byte_count)
        mark_in_use(m_bytes, m_byte_capacity, m_byte_count, byte_count);
    m_byte_count = byte_count;
    for (std::size_t i = index; i < m_count; ++i)
        m_ends[i] = m_ends[i] - length + with.size();
}

void PackedTexts::clear()
{
    PackedTexts().swap(*this);
}

}  // namespace mm::ui
