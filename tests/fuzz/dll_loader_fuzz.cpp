// MemoryDllLoader::load_from_bytes over arbitrary bytes, on the emulated machine with a host module
// like the tests' one; a mapped image then has its exports looked up and is freed. No input may
// crash, hang, or reach memory outside the image and the byte set.

#include "shell/dll_loader/emulated_machine.h"
#include "shell/dll_loader/memory_dll_loader.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mm::shell::dll_loader;
    const auto sum = [](const HostCall& c) { return c.argument(0) + c.argument(1); };
    EmulatedMachine machine({HostModule {"probehost.dll",
                                         {
                                             {"Host_Note", 0, 1, [](const HostCall&) { return 1u; }},
                                             {"Host_Add", 0, 2, sum},
                                             {"Host_Seven", 7, 0, [](const HostCall&) { return 7u; }},
                                         }},
                             HostModule {"skinhost.dll",
                                         {
                                             {"SkinHost_Colour", 0, 2, [](const HostCall&) { return 1u; }},
                                             {"SkinHost_Apply", 0, 0, [](const HostCall&) { return 1u; }},
                                         }}},
                            CallLimits {200'000, std::chrono::milliseconds(200)});
    MemoryDllLoader loader(machine);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (loader.load_from_bytes(bytes)) {
        for (std::string_view name : {"1", "2", "3", "-1", "Sum3", "SkinH_AttachRes"})
            loader.get_export(name);
        loader.entry_point_address();
        loader.free();
    }
    return 0;
}
