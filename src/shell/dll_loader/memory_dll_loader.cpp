#include "shell/dll_loader/memory_dll_loader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace mm::shell::dll_loader {

namespace {

constexpr std::uint16_t dos_magic = 0x5A4D;  // "MZ"
constexpr std::uint32_t nt_signature = 0x00004550;  // "PE\0\0"
constexpr std::uint16_t machine_i386 = 0x014C;
constexpr std::uint16_t optional_magic_pe32 = 0x010B;
constexpr std::uint16_t file_relocations_stripped = 0x0001;
constexpr std::uint16_t file_executable_image = 0x0002;
constexpr std::uint16_t file_dll = 0x2000;
constexpr std::uint64_t dos_header_size = 64;
constexpr std::uint64_t nt_headers_size = 248;  // signature, file header, 32-bit optional header
constexpr std::uint64_t file_header_size = 20;
constexpr std::uint64_t section_header_size = 40;
constexpr std::uint64_t import_descriptor_size = 20;
constexpr std::uint64_t export_directory_size = 40;
constexpr std::uint16_t relocation_highlow = 3;
constexpr std::uint32_t dll_process_attach = 1;
constexpr std::uint32_t dll_process_detach = 0;
constexpr std::uint32_t ordinal_flag = 0x80000000;
constexpr std::uint64_t max_named_exports = 0x10000;  // what a 16-bit ordinal index can reach

enum Directory { export_directory = 0,
                 import_directory = 1,
                 relocation_directory = 5 };

// Bytes with bounds: every read is checked by the caller with `holds` first.
struct Bytes {
    const std::uint8_t* data = nullptr;
    std::uint64_t size = 0;

    bool holds(std::uint64_t offset, std::uint64_t length) const { return offset <= size && length <= size - offset; }
    std::uint16_t u16(std::uint64_t offset) const
    {
        std::uint16_t v = 0;
        std::memcpy(&v, data + offset, sizeof v);
        return v;
    }
    std::uint32_t u32(std::uint64_t offset) const
    {
        std::uint32_t v = 0;
        std::memcpy(&v, data + offset, sizeof v);
        return v;
    }
    // The NUL-terminated text at `offset`, without its NUL; nothing when no NUL follows inside.
    std::optional<std::string_view> text(std::uint64_t offset) const
    {
        if (offset >= size)
            return std::nullopt;
        const void* nul = std::memchr(data + offset, 0, static_cast<std::size_t>(size - offset));
        if (!nul)
            return std::nullopt;
        const auto* begin = reinterpret_cast<const char*>(data + offset);
        return std::string_view(begin, static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - (data + offset)));
    }
    // Whether the NUL-terminated text at `offset` is `text`; looks at no more than its length and
    // the NUL.
    bool text_is(std::uint64_t offset, std::string_view text) const
    {
        return holds(offset, text.size() + 1) && std::memcmp(data + offset, text.data(), text.size()) == 0
            && data[offset + text.size()] == 0;
    }
};

Bytes bytes_of(std::string_view s)
{
    return Bytes {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

Bytes bytes_of(std::span<std::uint8_t> s)
{
    return Bytes {s.data(), s.size()};
}

void put_u32(std::span<std::uint8_t> image, std::uint64_t offset, std::uint32_t value)
{
    std::memcpy(image.data() + offset, &value, sizeof value);
}

struct DataDirectory {
    std::uint32_t address = 0;
    std::uint32_t size = 0;
};

struct Headers {
    std::uint64_t nt = 0;
    std::uint16_t section_count = 0;
    std::uint16_t characteristics = 0;
    std::uint32_t entry_point = 0;
    std::uint32_t image_base = 0;
    std::uint32_t section_alignment = 0;
    std::uint32_t size_of_image = 0;
    std::uint64_t section_table = 0;
    std::uint64_t header_size = 0;  // through the end of the section table
    DataDirectory directories[16];
};

// The DOS and NT headers at the start of `b`: the magic, the signature and a 32-bit x86 optional
// header, all inside `b`. The section table is not checked here.
std::optional<Headers> read_headers(Bytes b)
{
    if (!b.holds(0, dos_header_size) || b.u16(0) != dos_magic)
        return std::nullopt;
    const auto lfanew = static_cast<std::int32_t>(b.u32(0x3C));
    if (lfanew < 0)
        return std::nullopt;
    Headers h;
    h.nt = static_cast<std::uint64_t>(lfanew);
    if (!b.holds(h.nt, nt_headers_size) || b.u32(h.nt) != nt_signature)
        return std::nullopt;
    const std::uint64_t file = h.nt + 4;
    const std::uint64_t optional = file + file_header_size;
    const std::uint16_t optional_size = b.u16(file + 16);
    if (b.u16(file) != machine_i386 || b.u16(optional) != optional_magic_pe32 || optional_size < 96)
        return std::nullopt;
    h.section_count = b.u16(file + 2);
    h.characteristics = b.u16(file + 18);
    h.entry_point = b.u32(optional + 16);
    h.image_base = b.u32(optional + 28);
    h.section_alignment = b.u32(optional + 32);
    h.size_of_image = b.u32(optional + 56);
    const std::uint64_t directory_count = std::min<std::uint64_t>({b.u32(optional + 92), 16, (optional_size - 96u) / 8u});
    for (std::uint64_t i = 0; i < directory_count; ++i)
        h.directories[i] = DataDirectory {b.u32(optional + 96 + 8 * i), b.u32(optional + 100 + 8 * i)};
    h.section_table = optional + optional_size;
    h.header_size = h.section_table + section_header_size * h.section_count;
    return h;
}

struct Section {
    std::uint32_t virtual_size;
    std::uint32_t virtual_address;
    std::uint32_t raw_size;
    std::uint32_t raw_pointer;
};

Section section_at(Bytes b, const Headers& h, std::uint64_t index)
{
    const std::uint64_t s = h.section_table + section_header_size * index;
    return Section {b.u32(s + 8), b.u32(s + 12), b.u32(s + 16), b.u32(s + 20)};
}

// SizeOfImage, raised to cover every section; 0 when the alignment is 0 or the size passes 32 bits.
std::uint64_t image_size_of(Bytes b, const Headers& h)
{
    if (h.section_alignment == 0)
        return 0;
    std::uint64_t size = h.size_of_image;
    for (std::uint64_t i = 0; i < h.section_count; ++i) {
        const Section s = section_at(b, h, i);
        std::uint64_t end = std::uint64_t {s.virtual_address} + std::max(s.virtual_size, s.raw_size);
        end = (end + h.section_alignment - 1) / h.section_alignment * h.section_alignment;
        size = std::max(size, end);
    }
    return size <= std::numeric_limits<std::uint32_t>::max() ? size : 0;
}

// Releases a reserved image unless the load got through.
class Reservation final {
public:
    Reservation(DllSystem& system, std::uint32_t address)
        : m_system(system)
        , m_address(address)
    {
    }
    ~Reservation()
    {
        if (m_address)
            m_system.release(m_address);
    }
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;
    std::uint32_t keep() { return std::exchange(m_address, 0); }

private:
    DllSystem& m_system;
    std::uint32_t m_address;
};

bool copy_sections(std::string_view dll, const Headers& h, std::span<std::uint8_t> image)
{
    const Bytes file = bytes_of(dll);
    const Bytes mapped = bytes_of(image);
    for (std::uint64_t i = 0; i < h.section_count; ++i) {
        const Section s = section_at(file, h, i);
        if (s.raw_size == 0 || s.virtual_address == 0)
            continue;
        if (!file.holds(s.raw_pointer, s.raw_size) || !mapped.holds(s.virtual_address, s.raw_size))
            return false;
        std::memcpy(image.data() + s.virtual_address, dll.data() + s.raw_pointer, s.raw_size);
    }
    return true;
}

bool apply_relocations(const Headers& h, std::span<std::uint8_t> image, std::uint32_t base)
{
    const DataDirectory dir = h.directories[relocation_directory];
    if (dir.size == 0)
        return true;
    const Bytes b = bytes_of(image);
    if (!b.holds(dir.address, dir.size))
        return false;
    const std::uint32_t difference = base - h.image_base;
    const std::uint64_t end = std::uint64_t {dir.address} + dir.size;
    std::uint64_t block = dir.address;
    while (block + 8 <= end) {
        const std::uint32_t page = b.u32(block);
        const std::uint32_t block_size = b.u32(block + 4);
        if (page == 0 || block_size < 8 || block + block_size > end)
            break;
        const std::uint64_t entries = (block_size - 8u) / 2u;
        for (std::uint64_t i = 0; i < entries; ++i) {
            const std::uint16_t entry = b.u16(block + 8 + 2 * i);
            if ((entry >> 12) != relocation_highlow)
                continue;
            const std::uint64_t target = std::uint64_t {page} + (entry & 0x0FFFu);
            if (!b.holds(target, 4))
                return false;
            put_u32(image, target, b.u32(target) + difference);
        }
        block += block_size;
    }
    return true;
}

bool resolve_imports(DllSystem& system, const Headers& h, std::span<std::uint8_t> image, const ImportResolver& resolver,
                     std::uint32_t user_data)
{
    const DataDirectory dir = h.directories[import_directory];
    if (dir.address == 0)
        return true;
    const Bytes b = bytes_of(image);
    for (std::uint64_t descriptor = dir.address;; descriptor += import_descriptor_size) {
        if (!b.holds(descriptor, import_descriptor_size))
            return false;
        const std::uint32_t first_thunk = b.u32(descriptor + 16);
        if (first_thunk == 0)
            return true;
        const std::optional<std::string_view> library_name = b.text(b.u32(descriptor + 12));
        if (!library_name)
            return false;
        const std::uint32_t library = system.load_library(*library_name);
        for (std::uint64_t thunk = first_thunk;; thunk += 4) {
            if (!b.holds(thunk, 4))
                return false;
            const std::uint32_t value = b.u32(thunk);
            if (value == 0)
                break;
            std::string ordinal_digits;
            std::optional<std::string_view> function_name;
            std::uint16_t ordinal = 0;
            if (value & ordinal_flag) {
                ordinal = static_cast<std::uint16_t>(value & 0xFFFFu);
                ordinal_digits = std::to_string(ordinal);
            } else {
                function_name = b.text(std::uint64_t {value} + 2);
                if (!function_name)
                    return false;
            }
            // Both names end with a NUL: the library's and the function's inside the image, the
            // digits in their string.
            const char* function_text = function_name ? function_name->data() : ordinal_digits.c_str();
            std::uint32_t address = resolver ? resolver(library_name->data(), function_text, user_data) : 0;
            if (address == 0 && library != 0)
                address = function_name ? system.procedure_by_name(library, *function_name)
                                        : system.procedure_by_ordinal(library, ordinal);
            if (address == 0)
                return false;
            put_u32(image, thunk, address);
        }
    }
}

}  // namespace

bool plain_decimal(std::string_view text, std::int64_t& value)
{
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == '0'))
        return false;
    std::int64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (negative)
        v = -v;
    if ((negative && v == 0) || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    value = v;
    return true;
}

MemoryDllLoader::MemoryDllLoader(DllSystem& system)
    : m_system(&system)
{
}

bool MemoryDllLoader::load_from_bytes(std::string_view dll, const ImportResolver& resolver, std::uint32_t user_data)
{
    if (m_module_base != 0)
        free();
    m_module_base = map_image(dll, resolver, user_data);
    return m_module_base != 0;
}

std::uint32_t MemoryDllLoader::map_image(std::string_view dll, const ImportResolver& resolver, std::uint32_t user_data)
{
    const Bytes file = bytes_of(dll);
    const std::optional<Headers> h = read_headers(file);
    if (!h || !(h->characteristics & file_executable_image) || !file.holds(0, h->header_size))
        return 0;
    const std::uint64_t image_size = image_size_of(file, *h);
    if (image_size == 0 || image_size < h->header_size)
        return 0;

    const std::uint32_t base = m_system->reserve(h->image_base, static_cast<std::uint32_t>(image_size));
    if (base == 0)
        return 0;
    Reservation reservation(*m_system, base);
    // An image that cannot be relocated works only at its ImageBase: elsewhere its absolute
    // addresses would point into whatever lies at the addresses it was linked for.
    if (base != h->image_base && ((h->characteristics & file_relocations_stripped) || h->directories[relocation_directory].size == 0))
        return 0;
    std::span<std::uint8_t> image = m_system->region(base);
    if (image.size() < image_size)
        return 0;
    image = image.first(static_cast<std::size_t>(image_size));

    std::memcpy(image.data(), dll.data(), static_cast<std::size_t>(h->header_size));
    if (!copy_sections(dll, *h, image) || !apply_relocations(*h, image, base)
        || !resolve_imports(*m_system, *h, image, resolver, user_data))
        return 0;

    if ((h->characteristics & file_dll) && h->entry_point != 0) {
        if (h->entry_point >= image_size)
            return 0;
        const std::uint32_t entry = base + h->entry_point;
        if (m_system->call(entry, {base, dll_process_attach, 0}) == 0) {
            m_system->call(entry, {base, dll_process_detach, 0});
            return 0;
        }
    }
    return reservation.keep();
}

bool MemoryDllLoader::free()
{
    if (m_module_base == 0)
        return true;
    const std::optional<Headers> h = read_headers(bytes_of(m_system->region(m_module_base)));
    if (!h)
        return false;
    if ((h->characteristics & file_dll) && h->entry_point != 0)
        m_system->call(m_module_base + h->entry_point, {m_module_base, dll_process_detach, 0});
    if (m_system->release(m_module_base))
        m_module_base = 0;
    return m_module_base == 0;
}

std::uint32_t MemoryDllLoader::get_export(std::string_view name) const
{
    if (m_module_base == 0)
        return 0;
    const Bytes b = bytes_of(m_system->region(m_module_base));
    const std::optional<Headers> h = read_headers(b);
    if (!h)
        return 0;
    const DataDirectory dir = h->directories[export_directory];
    if (dir.size == 0 || !b.holds(dir.address, export_directory_size))
        return 0;
    const std::uint32_t ordinal_base = b.u32(dir.address + 16);
    const std::uint32_t function_count = b.u32(dir.address + 20);
    const std::uint32_t name_count = b.u32(dir.address + 24);
    const std::uint32_t functions = b.u32(dir.address + 28);
    const std::uint32_t names = b.u32(dir.address + 32);
    const std::uint32_t name_ordinals = b.u32(dir.address + 36);

    // An address inside the export directory names a function of another library: not resolved.
    // One outside the image is no function of it.
    const auto function_at = [&](std::uint64_t index) -> std::uint32_t {
        const std::uint64_t entry = functions + 4 * index;
        if (!b.holds(entry, 4))
            return 0;
        const std::uint32_t rva = b.u32(entry);
        if (rva == 0 || rva >= b.size || (rva >= dir.address && rva - dir.address < dir.size))
            return 0;
        return m_module_base + rva;
    };

    std::int64_t ordinal = 0;
    if (plain_decimal(name, ordinal)) {
        const std::int64_t index = ordinal - std::int64_t {ordinal_base};
        if (index < 0 || index >= std::int64_t {function_count})
            return 0;
        return function_at(static_cast<std::uint64_t>(index));
    }
    if (name.find('\0') != std::string_view::npos)
        return 0;  // no export name holds a NUL
    // The names whose table entries lie inside the image, and no more than a 16-bit ordinal index
    // can tell apart: a huge NumberOfNames in a large image costs no more than that.
    const auto entries_inside = [&](std::uint64_t table, std::uint64_t entry_size) {
        return table <= b.size ? (b.size - table) / entry_size : 0;
    };
    const std::uint64_t looked_at = std::min<std::uint64_t>({name_count, max_named_exports, entries_inside(names, 4),
                                                             entries_inside(name_ordinals, 2)});
    for (std::uint64_t i = 0; i < looked_at; ++i) {
        const std::uint16_t index = b.u16(name_ordinals + 2 * i);
        if (index >= function_count || !b.text_is(b.u32(names + 4 * i), name))
            continue;
        if (const std::uint32_t address = function_at(index))
            return address;
    }
    return 0;
}

std::uint32_t MemoryDllLoader::entry_point_address() const
{
    if (m_module_base == 0)
        return 0;
    const std::optional<Headers> h = read_headers(bytes_of(m_system->region(m_module_base)));
    return h ? m_module_base + h->entry_point : 0;
}

std::uint32_t MemoryDllLoader::call_function_address(std::uint32_t address, const CallArguments& arguments)
{
    return m_system->call(address, arguments);
}

std::uint32_t MemoryDllLoader::byte_set_address(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    return place("b" + std::string(bytes), bytes);
}

std::uint32_t MemoryDllLoader::text_address(std::string_view text)
{
    if (text.empty())
        return 0;
    std::string with_nul(text);
    with_nul.push_back('\0');
    return place("t" + std::string(text), with_nul);
}

std::uint32_t MemoryDllLoader::place(std::string key, std::string_view bytes)
{
    if (const auto found = m_placed.find(key); found != m_placed.end())
        return found->second;
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        return 0;
    const std::uint32_t address = m_system->reserve(0, static_cast<std::uint32_t>(bytes.size()));
    if (address == 0)
        return 0;
    const std::span<std::uint8_t> region = m_system->region(address);
    if (region.size() < bytes.size()) {
        m_system->release(address);
        return 0;
    }
    std::memcpy(region.data(), bytes.data(), bytes.size());
    m_placed.emplace(std::move(key), address);
    return address;
}

}  // namespace mm::shell::dll_loader
