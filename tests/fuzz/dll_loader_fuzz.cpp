// MemoryDllLoader::load_from_bytes over arbitrary bytes, on the emulated machine's memory with host
// modules like the tests' ones; a mapped image then has its exports looked up and is freed. No
// input may crash, hang, or reach memory outside the image and the byte set.
//
// The image's code is not run here: calls answer 1 (DllMain agrees) without starting the
// emulator. The machine runs each call in a forked child of its own (the emulator of Debian 12,
// Unicorn 2.0.1, aborts the process when it translates some invalid encodings), and a fork per
// input would make this target too slow to matter. Bounded, faulting and aborting calls have their
// own tests.

#include "shell/dll_loader/emulated_machine.h"
#include "shell/dll_loader/memory_dll_loader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace mm::shell::dll_loader;

class MachineWithoutCalls final : public DllSystem {
public:
    std::uint32_t reserve(std::uint32_t preferred, std::uint32_t size) override { return m_machine.reserve(preferred, size); }
    bool release(std::uint32_t address) override { return m_machine.release(address); }
    std::span<std::uint8_t> region(std::uint32_t address) override { return m_machine.region(address); }
    std::uint32_t load_library(std::string_view name) override { return m_machine.load_library(name); }
    std::uint32_t procedure_by_name(std::uint32_t library, std::string_view name) override
    {
        return m_machine.procedure_by_name(library, name);
    }
    std::uint32_t procedure_by_ordinal(std::uint32_t library, std::uint16_t ordinal) override
    {
        return m_machine.procedure_by_ordinal(library, ordinal);
    }
    std::uint32_t call(std::uint32_t, const CallArguments&) override { return 1; }

private:
    static std::uint32_t one(const HostCall&) { return 1; }

    EmulatedMachine m_machine {{
        HostModule {"probehost.dll", {{"Host_Note", 0, 1, one}, {"Host_Add", 0, 2, one}, {"Host_Seven", 7, 0, one}}},
        HostModule {"skinhost.dll", {{"SkinHost_Colour", 0, 2, one}, {"SkinHost_Apply", 0, 0, one}}},
    }};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MachineWithoutCalls system;
    MemoryDllLoader loader(system);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (loader.load_from_bytes(bytes)) {
        for (std::string_view name : {"1", "2", "3", "-1", "Sum3", "SkinH_AttachRes"})
            loader.get_export(name);
        loader.entry_point_address();
        loader.free();
    }
    return 0;
}
