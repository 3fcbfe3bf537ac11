#pragma once

// What the loader tests share: the test images that the cross compiler builds from images/, a
// machine with the tests' host module, and a system that counts what the loader reserves.

#include "shell/dll_loader/emulated_machine.h"
#include "shell/dll_loader/memory_dll_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mm::test {

using shell::dll_loader::CallArguments;
using shell::dll_loader::CallEnd;
using shell::dll_loader::DllSystem;
using shell::dll_loader::EmulatedMachine;
using shell::dll_loader::HostCall;
using shell::dll_loader::HostFunction;
using shell::dll_loader::HostModule;
using shell::dll_loader::MemoryDllLoader;

// The bytes of images/NAME.c built as a DLL.
inline std::string test_image(std::string_view name)
{
    const std::string path = std::string(MM_DLL_TEST_IMAGES) + "/" + std::string(name) + ".dll";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("no test image " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::uint32_t get_u32(std::string_view bytes, std::size_t offset)
{
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

inline void set_u32(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

inline void set_u16(std::string& bytes, std::size_t offset, std::uint16_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Where the headers of a PE file lie, for tests that change one field.
struct PeLayout {
    std::size_t nt;
    std::size_t file_header;
    std::size_t optional_header;
    std::size_t sections;
    std::size_t section_count;

    std::size_t directory(int index) const { return optional_header + 96 + 8 * static_cast<std::size_t>(index); }
    std::size_t section(std::size_t index) const { return sections + 40 * index; }
};

inline PeLayout pe_layout(std::string_view image)
{
    const std::size_t nt = get_u32(image, 0x3C);
    const std::size_t optional_size = get_u32(image, nt + 20) & 0xFFFF;
    return PeLayout {nt, nt + 4, nt + 24, nt + 24 + optional_size, get_u32(image, nt + 6) & 0xFFFF};
}

// Where the byte at `rva` lies in the file, or 0 when no section holds it.
inline std::size_t file_offset_of(std::string_view image, const PeLayout& pe, std::uint32_t rva)
{
    for (std::size_t i = 0; i < pe.section_count; ++i) {
        const std::uint32_t va = get_u32(image, pe.section(i) + 12);
        if (rva >= va && rva < va + get_u32(image, pe.section(i) + 16))
            return get_u32(image, pe.section(i) + 20) + (rva - va);
    }
    return 0;
}

// Forwards to a machine and counts what is reserved and released.
class CountingSystem final : public DllSystem {
public:
    explicit CountingSystem(EmulatedMachine& machine)
        : m_machine(machine)
    {
    }
    std::uint32_t reserve(std::uint32_t preferred, std::uint32_t size) override
    {
        ++reserves;
        return m_machine.reserve(preferred, size);
    }
    bool release(std::uint32_t address) override
    {
        ++releases;
        return m_machine.release(address);
    }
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
    std::uint32_t call(std::uint32_t address, const CallArguments& arguments) override
    {
        return m_machine.call(address, arguments);
    }

    int reserves = 0;
    int releases = 0;

private:
    EmulatedMachine& m_machine;
};

// A machine with the host module "probehost.dll" of the test images: Host_Note keeps its argument
// and gives 1, Host_Add and Host_Mul (stdcall), Host_Seven (by ordinal 7).
class LoaderTest : public ::testing::Test {
protected:
    std::vector<HostModule> host_modules()
    {
        return {HostModule {
            "probehost.dll",
            {
                {"Host_Note", 0, 1, [this](const HostCall& c) {
                     notes.push_back(c.argument(0));
                     return 1u;
                 }},
                {"Host_Add", 0, 2, [](const HostCall& c) { return c.argument(0) + c.argument(1); }},
                {"Host_Seven", 7, 0, [](const HostCall&) { return 7u; }},
                {"Host_Mul", 0, 2, [](const HostCall& c) { return c.argument(0) * c.argument(1); }},
            },
        }};
    }

    std::uint32_t host(std::string_view function) { return machine.procedure_by_name(machine.load_library("probehost.dll"), function); }

    std::vector<std::uint32_t> notes;
    EmulatedMachine machine {host_modules(), shell::dll_loader::CallLimits {2'000'000, std::chrono::seconds(2)}};
    CountingSystem system {machine};
    MemoryDllLoader loader {system};
    const std::string probe = test_image("probe");
};

}  // namespace mm::test
