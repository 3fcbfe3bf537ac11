#pragma once

// Reads values off the fuzzer's bytes; past the end every read gives zero or empty text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mm::fuzz {

class FuzzInput final {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_bytes(reinterpret_cast<const char*>(data), size)
    {
    }
    explicit FuzzInput(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    bool empty() const { return m_at >= m_bytes.size(); }

    std::uint8_t byte() { return empty() ? 0 : static_cast<std::uint8_t>(m_bytes[m_at++]); }
    std::uint16_t word()
    {
        const std::uint16_t high = byte();
        return static_cast<std::uint16_t>(high << 8 | byte());
    }
    // An index from -1 (none) to 254, so no selection and indices past the end come up.
    int index() { return static_cast<int>(byte()) - 1; }

    // Up to `length` bytes, fewer at the end.
    std::string_view bytes(std::size_t length)
    {
        const std::size_t start = m_at < m_bytes.size() ? m_at : m_bytes.size();
        const std::size_t taken = length < m_bytes.size() - start ? length : m_bytes.size() - start;
        m_at = start + taken;
        return m_bytes.substr(start, taken);
    }
    // A length byte, then that many bytes.
    std::string short_text() { return std::string(bytes(byte())); }
    // A two-byte length, then that many bytes.
    std::string long_text() { return std::string(bytes(word())); }
    // Everything not read yet.
    std::string_view rest() { return bytes(m_bytes.size()); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// The inverse of FuzzInput's reads, for making seeds.
class FuzzOutput final {
public:
    void byte(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
    void word(std::uint16_t value)
    {
        byte(static_cast<std::uint8_t>(value >> 8));
        byte(static_cast<std::uint8_t>(value & 0xFF));
    }
    void index(int value) { byte(static_cast<std::uint8_t>(std::clamp(value, -1, 254) + 1)); }
    void short_text(std::string_view text)
    {
        text = text.substr(0, 255);
        byte(static_cast<std::uint8_t>(text.size()));
        m_bytes.append(text);
    }
    void long_text(std::string_view text)
    {
        text = text.substr(0, 0xFFFF);
        word(static_cast<std::uint16_t>(text.size()));
        m_bytes.append(text);
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace mm::fuzz
