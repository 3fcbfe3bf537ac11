#pragma once

// Maps a 32-bit Windows DLL held as a byte set into the memory of a DllSystem and makes it usable
// without a file: checks the PE headers, lays out the sections, applies the base relocations,
// resolves the imports, calls DllMain; then finds exports by name or ordinal and frees the image.
// An image without relocations loads only at its ImageBase.
// Every offset and relative address is checked against the byte set or the image before it is
// followed, so any bytes at all either load or fail the load with nothing left reserved.

#include "shell/dll_loader/dll_system.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mm::shell::dll_loader {

// Asked for each import before the system: the imported library's name and the function's name
// (or its ordinal written as decimal digits), both NUL-terminated, and the caller's user data.
// Gives the function's address, or 0 to let the system resolve it.
using ImportResolver = std::function<std::uint32_t(const char* library_name, const char* function_name, std::uint32_t user_data)>;

class MemoryDllLoader {
public:
    // The system must outlive the loader and its copies.
    explicit MemoryDllLoader(DllSystem& system);
    // A copy has the same module base; destroying an instance leaves its image mapped.
    MemoryDllLoader(const MemoryDllLoader&) = default;
    MemoryDllLoader& operator=(const MemoryDllLoader&) = default;
    ~MemoryDllLoader() = default;

    // Frees a loaded image first (whatever that gives), then maps the DLL. Whether an image is
    // loaded now; the module base is 0 after a failure.
    bool load_from_bytes(std::string_view dll, const ImportResolver& resolver = {}, std::uint32_t user_data = 0);
    // Calls DllMain with reason 0 and releases the image. Whether no image is loaded afterwards:
    // true when none was; false when the headers at the module base are no longer right.
    bool free();

    // The address of an export; 0 when it is missing, forwarded or outside the image, or nothing is
    // loaded. A name that is the plain decimal form of an integer ("12", "-3"; not "012", "+12" or
    // " 12") is an ordinal.
    std::uint32_t get_export(std::string_view name) const;
    // Module base plus the entry point of the optional header; 0 when nothing is loaded.
    std::uint32_t entry_point_address() const;
    std::uint32_t module_base() const { return m_module_base; }

    // Calls a function with up to ten arguments (the rest are 0) and gives its result.
    std::uint32_t call_function_address(std::uint32_t address, const CallArguments& arguments = {});

    // Where a byte set's bytes (or a text's characters, followed by a NUL) lie in the system's
    // memory: placed there on the first request and kept until the system ends. 0 when empty or
    // when no memory can be had.
    std::uint32_t byte_set_address(std::string_view bytes);
    std::uint32_t text_address(std::string_view text);

private:
    std::uint32_t map_image(std::string_view dll, const ImportResolver& resolver, std::uint32_t user_data);
    std::uint32_t place(std::string key, std::string_view bytes);

    DllSystem* m_system;
    std::uint32_t m_module_base = 0;
    std::map<std::string, std::uint32_t, std::less<>> m_placed;
};

// Whether a text is an integer written plainly: digits with an optional minus sign, no leading
// zero, no plus sign, no blanks, within 32 bits; the value when it is.
bool plain_decimal(std::string_view text, std::int64_t& value);

}  // namespace mm::shell::dll_loader
