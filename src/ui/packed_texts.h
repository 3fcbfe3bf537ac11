#pragma once

// Texts stored one after another in one buffer, each found by its end offset: no allocation per
// text, so a list of a million short lines takes little more than its bytes. The toolkit's lists
// keep their items and rows in them.

#include <cstddef>
#include <string_view>

namespace mm::ui {

// Any byte may be in a text. The buffers grow in place where the allocator can, and the views
// handed out are valid until the next change. Where the buffers live and why: docs/decisions.md,
// "Memory policies".
class PackedTexts final {
public:
    // A buffer of this size or more keeps a mapping of its own on Linux, except in builds that the
    // address sanitizer checks: there every buffer is the allocator's, so that it sees them.
    static constexpr std::size_t own_mapping_bytes = std::size_t {1} << 20;

    PackedTexts() = default;
    PackedTexts(const PackedTexts& other);
    PackedTexts& operator=(const PackedTexts& other);
    PackedTexts(PackedTexts&& other) noexcept;
    PackedTexts& operator=(PackedTexts&& other) noexcept;
    ~PackedTexts();

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // Index in range.
    std::string_view operator[](std::size_t index) const;

    void push_back(std::string_view text);
    // Index in range. The texts after it move down by one.
    void erase(std::size_t index);
    // Replaces `length` bytes of the text at `index`, from `offset` within it, with `with` (which
    // must not point into this store). Cheap on the last text: only its own bytes move.
    void splice(std::size_t index, std::size_t offset, std::size_t length, std::string_view with);
    // Empties the store and gives its memory back.
    void clear();

private:
    std::size_t begin_of(std::size_t index) const { return index == 0 ? 0 : m_ends[index - 1]; }
    void reserve_bytes(std::size_t needed);
    void reserve_ends(std::size_t needed);
    void swap(PackedTexts& other) noexcept;

    char* m_bytes = nullptr;
    std::size_t m_byte_count = 0;
    std::size_t m_byte_capacity = 0;
    std::size_t* m_ends = nullptr;
    std::size_t m_count = 0;
    std::size_t m_end_capacity = 0;
};

}  // namespace mm::ui
