#pragma once

// The four operations that the in-memory DLL loader needs from the system, on a 32-bit address
// space: reserve and release image memory, load a library, look up a procedure, call an address.
// Everything else the loader does works on the bytes of the reserved memory.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace mm::shell::dll_loader {

// The ten 32-bit arguments of a call; arguments not given are 0.
using CallArguments = std::array<std::uint32_t, 10>;

class DllSystem {
public:
    virtual ~DllSystem() = default;

    // Reserves and commits `size` zero-filled bytes, readable, writable and executable by the code of
    // the address space, at `preferred` when that range is free and elsewhere when it is not
    // (`preferred` 0: anywhere). The region's address; 0 when no memory can be had.
    virtual std::uint32_t reserve(std::uint32_t preferred, std::uint32_t size) = 0;
    // Releases the whole region that begins at `address`; false when no region begins there.
    virtual bool release(std::uint32_t address) = 0;
    // The bytes of the region that begins at `address`, to its end; empty when no region begins
    // there. Plain host memory: the host reads and writes it but never runs it.
    virtual std::span<std::uint8_t> region(std::uint32_t address) = 0;

    // The handle of a library, 0 when it cannot be loaded. A loaded library stays loaded.
    virtual std::uint32_t load_library(std::string_view name) = 0;
    // A procedure of a loaded library by its exact name or by its ordinal; 0 when there is none.
    virtual std::uint32_t procedure_by_name(std::uint32_t library, std::string_view name) = 0;
    virtual std::uint32_t procedure_by_ordinal(std::uint32_t library, std::uint16_t ordinal) = 0;

    // Calls the code at `address` with the arguments in the standard Windows calling convention and
    // gives its result; the stack is right afterwards whether the callee removed its arguments or
    // left them to the caller. 0 when the call did not come back.
    virtual std::uint32_t call(std::uint32_t address, const CallArguments& arguments) = 0;
};

}  // namespace mm::shell::dll_loader
