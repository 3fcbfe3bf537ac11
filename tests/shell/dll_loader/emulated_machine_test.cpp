#include "shell/dll_loader/emulated_machine.h"

#include "dll_test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mm::test {
namespace {

TEST_F(LoaderTest, CallsOfBothConventionsReturnTheirResultAndLeaveTheStackRight)
{
    ASSERT_TRUE(loader.load_from_bytes(probe));
    const std::uint32_t sum3 = loader.get_export("Sum3");  // removes its 3 arguments
    const std::uint32_t diff = loader.get_export("Diff");  // leaves its 2 arguments to the caller
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(loader.call_function_address(sum3, {1, 2, 3}), 1u + 4 + 9 + 42);
        EXPECT_EQ(machine.last_call_end(), CallEnd::Returned);
        EXPECT_EQ(loader.call_function_address(diff, {50, 8, 99, 99, 99, 99, 99, 99, 99, 99}), 42u);
        EXPECT_EQ(loader.call_function_address(sum3, {10, 0, 0}), 52u);
    }
    EXPECT_EQ(loader.call_function_address(diff, {1, 2}), static_cast<std::uint32_t>(-1));
}

TEST_F(LoaderTest, CodeThatLoopsOrFaultsEndsItsCallAndTheNextCallWorks)
{
    ASSERT_TRUE(loader.load_from_bytes(probe));
    struct Misbehaving {
        const char* name;
        CallEnd end;
    };
    const Misbehaving cases[] = {
        {"Spin", CallEnd::Limit},
        {"Poke", CallEnd::Fault},
        {"Invalid", CallEnd::Fault},
    };
    for (const Misbehaving& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t address = loader.get_export(c.name);
        ASSERT_NE(address, 0u);
        EXPECT_EQ(loader.call_function_address(address, {}), 0u);
        EXPECT_EQ(machine.last_call_end(), c.end);
        EXPECT_EQ(loader.call_function_address(loader.get_export("Sum3"), {1, 2, 3}), 56u);
    }
    // Calls outside any mapping, and into data that is no code.
    EXPECT_EQ(loader.call_function_address(0, {}), 0u);
    EXPECT_EQ(machine.last_call_end(), CallEnd::Fault);
    EXPECT_EQ(loader.call_function_address(0xFFFFFFF0u, {}), 0u);
    EXPECT_EQ(machine.last_call_end(), CallEnd::Fault);
}

TEST_F(LoaderTest, TimeLimitEndsALoopToo)
{
    EmulatedMachine timed(host_modules(), shell::dll_loader::CallLimits {0, std::chrono::milliseconds(50)});
    MemoryDllLoader dll(timed);
    ASSERT_TRUE(dll.load_from_bytes(probe));
    EXPECT_EQ(dll.call_function_address(dll.get_export("Spin"), {}), 0u);
    EXPECT_EQ(timed.last_call_end(), CallEnd::Limit);
    EXPECT_EQ(dll.call_function_address(dll.get_export("Sum3"), {1, 2, 3}), 56u);
}

TEST_F(LoaderTest, HostFunctionsSeeTheirArgumentsAndCannotCallBackIn)
{
    std::uint32_t seen = 0;
    bool refused = false;
    EmulatedMachine* self = nullptr;
    EmulatedMachine nested({HostModule {"probehost",
                                        {
                                            {"Host_Note", 0, 1, [&](const HostCall& c) {
                                                 seen = c.argument(0);
                                                 refused = self->call(0, {}) == 0 && self->last_call_end() == CallEnd::Refused
                                                     && self->reserve(0, 0x1000) == 0;
                                                 return 1u;
                                             }},
                                            {"Host_Add", 0, 2, [](const HostCall& c) { return c.argument(0) + c.argument(1); }},
                                            {"Host_Seven", 7, 0, [](const HostCall&) { return 7u; }},
                                        }}});
    self = &nested;
    MemoryDllLoader dll(nested);
    ASSERT_TRUE(dll.load_from_bytes(probe)) << "the module name is found without \".dll\"";
    EXPECT_EQ(seen, 1u);
    EXPECT_TRUE(refused) << "no call and no reservation while a call runs";
    EXPECT_EQ(nested.region_count(), 1u);
    EXPECT_EQ(nested.load_library("PROBEHOST.DLL"), nested.load_library("probehost"));
    EXPECT_EQ(nested.load_library("probehost.dl"), 0u);
    EXPECT_EQ(nested.load_library("kernel32.dll"), 0u);
}

TEST_F(LoaderTest, HostFunctionThatThrowsEndsTheCall)
{
    EmulatedMachine throwing({HostModule {"probehost.dll",
                                          {
                                              {"Host_Note", 0, 1, [](const HostCall&) { return 1u; }},
                                              {"Host_Add", 0, 2, [](const HostCall&) -> std::uint32_t { throw std::runtime_error("host fault"); }},
                                              {"Host_Seven", 7, 0, [](const HostCall&) { return 7u; }},
                                          }}});
    MemoryDllLoader dll(throwing);
    ASSERT_TRUE(dll.load_from_bytes(probe));
    EXPECT_EQ(dll.call_function_address(dll.get_export("CallHost"), {5}), 0u);
    EXPECT_EQ(throwing.last_call_end(), CallEnd::Fault);
    EXPECT_EQ(dll.call_function_address(dll.get_export("Sum3"), {1, 2, 3}), 56u);
}

// Code on which the emulator of Debian 12 aborts the whole process: the call ends as a fault and
// the program goes on; a well-formed call still gives its value, and a host function runs once.
TEST_F(LoaderTest, CodeOnWhichTheEmulatorAbortsEndsItsCallNotTheProgram)
{
    EXPECT_FALSE(loader.load_from_bytes(test_image("far_call_on_attach")));
    EXPECT_EQ(machine.last_call_end(), CallEnd::Fault);
    EXPECT_EQ(loader.module_base(), 0u);
    EXPECT_EQ(machine.region_count(), 0u);

    ASSERT_TRUE(loader.load_from_bytes(test_image("aborts_emulator")));
    for (const char* name : {"FarCall", "FarJump", "LockedBitTest"}) {
        SCOPED_TRACE(name);
        const std::uint32_t address = loader.get_export(name);
        ASSERT_NE(address, 0u);
        EXPECT_EQ(loader.call_function_address(address, {}), 0u);
        EXPECT_EQ(machine.last_call_end(), CallEnd::Fault);
        EXPECT_EQ(loader.call_function_address(loader.get_export("Answer"), {}), 42u);
        EXPECT_EQ(machine.last_call_end(), CallEnd::Returned);
    }

    MemoryDllLoader dll(system);
    ASSERT_TRUE(dll.load_from_bytes(probe));
    EXPECT_EQ(notes, (std::vector<std::uint32_t> {1})) << "DllMain's host call ran once";
    EXPECT_EQ(dll.call_function_address(dll.get_export("Sum3"), {1, 2, 3}), 56u);
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "no child is left";
    EXPECT_EQ(errno, ECHILD);
}

// Each call runs once: what it writes stays, what it tells the host is told once, and a loop costs
// one limit, not two.
TEST_F(LoaderTest, EachCallRunsOnceAndKeepsWhatItWrote)
{
    EmulatedMachine timed(host_modules(), shell::dll_loader::CallLimits {0, std::chrono::milliseconds(50)});
    for (EmulatedMachine* m : {&machine, &timed}) {
        SCOPED_TRACE(m == &machine ? "InstructionLimit" : "TimeLimit");
        notes.clear();
        MemoryDllLoader dll(*m);
        ASSERT_TRUE(dll.load_from_bytes(test_image("runs_once")));
        const std::uint32_t runs = dll.get_export("runs");
        ASSERT_NE(runs, 0u);
        const auto runs_so_far = [&] { return get_u32(m->read(runs, 4).value_or(std::string(4, '\xFF')), 0); };
        EXPECT_EQ(dll.call_function_address(dll.get_export("Count"), {}), 1u);
        EXPECT_EQ(dll.call_function_address(dll.get_export("Count"), {}), 2u);
        EXPECT_EQ(runs_so_far(), 2u);
        EXPECT_EQ(dll.call_function_address(dll.get_export("CountThenSpin"), {}), 0u);
        EXPECT_EQ(m->last_call_end(), CallEnd::Limit);
        EXPECT_EQ(runs_so_far(), 3u);
        EXPECT_EQ(notes, (std::vector<std::uint32_t> {3}));
        EXPECT_EQ(dll.call_function_address(dll.get_export("Count"), {}), 4u);
    }
}

// rdtsc, then a far call with a register operand when bit 10 of the counter is set: whichever way
// each call goes, it returns with that bit clear or ends as a fault, and the program goes on.
TEST_F(LoaderTest, CallThatReadsTheTimeStampCounterNeverEndsTheProgram)
{
    ASSERT_TRUE(loader.load_from_bytes(test_image("runs_once")));
    const std::uint32_t time_stamp = loader.get_export("TimeStampFarCall");
    ASSERT_NE(time_stamp, 0u);
    for (std::uint32_t round = 1; round <= 48; ++round) {
        SCOPED_TRACE(round);
        const std::uint32_t result = loader.call_function_address(time_stamp, {});
        const CallEnd end = machine.last_call_end();
        EXPECT_TRUE(end == CallEnd::Returned || end == CallEnd::Fault);
        if (end == CallEnd::Returned) {
            EXPECT_EQ(result & 0x400u, 0u);
        }
        EXPECT_EQ(loader.call_function_address(loader.get_export("Count"), {}), round);
    }
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "every child was waited for";
    EXPECT_EQ(errno, ECHILD);
}

// The image's host memory, as the process maps it: readable and writable, never executable.
TEST_F(LoaderTest, ImageMemoryIsNeverWritableAndExecutableOnTheHost)
{
    ASSERT_TRUE(loader.load_from_bytes(probe));
    ASSERT_EQ(loader.call_function_address(loader.get_export("Sum3"), {1, 2, 3}), 56u);
    const auto image = reinterpret_cast<std::uintptr_t>(machine.region(loader.module_base()).data());
    std::ifstream maps("/proc/self/maps");
    std::string line;
    bool found = false;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range;
        std::string perms;
        fields >> range >> perms;
        const std::size_t dash = range.find('-');
        const std::uintptr_t begin = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (image >= begin && image < end) {
            found = true;
            EXPECT_EQ(perms.substr(0, 3), "rw-") << line;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(LoaderTest, PreferredAddressIsTakenOnlyWhenTheWholeRangeIsFree)
{
    EXPECT_EQ(machine.reserve(0x20000000, 0x3000), 0x20000000u);
    EXPECT_NE(machine.reserve(0x20002000, 0x1000), 0x20002000u) << "overlaps the first";
    EXPECT_EQ(machine.reserve(0x20003000, 0x1000), 0x20003000u);
    EXPECT_NE(machine.reserve(0x20004001, 0x1000), 0x20004001u) << "not page-aligned";
    EXPECT_NE(machine.reserve(0x00010000, 0x1000), 0x00010000u) << "the machine's own pages";
    EXPECT_EQ(machine.reserve(0, 0), 0u);
    EXPECT_EQ(machine.reserve(0, 0xFFFFFFFFu), 0u) << "past the machine's memory";
    EXPECT_FALSE(machine.release(0x20001000));
    EXPECT_TRUE(machine.release(0x20000000));
    EXPECT_FALSE(machine.release(0x20000000));
    EXPECT_TRUE(machine.region(0x20000000).empty());
    EXPECT_FALSE(machine.read(0x20000000, 1).has_value());
}

// One page every `stride` bytes over the whole image area, at the addresses asked for, then one
// more anywhere: the machine holds max_regions regions, and refuses the next reservation as for no
// memory, long before the emulator's own limit (it aborts at about 4,000).
TEST_F(LoaderTest, RegionsStopAtTheirBoundAsForNoMemory)
{
    constexpr std::uint64_t stride = (1ull << 32) / EmulatedMachine::max_regions;
    for (std::uint64_t k = 1; k < EmulatedMachine::max_regions; ++k)
        ASSERT_EQ(machine.reserve(static_cast<std::uint32_t>(k * stride), 0x1000), k * stride);
    const std::uint32_t last = machine.reserve(0, 0x1000);
    ASSERT_NE(last, 0u);
    EXPECT_EQ(machine.region_count(), EmulatedMachine::max_regions);

    EXPECT_EQ(machine.reserve(0, 0x1000), 0u);
    EXPECT_EQ(machine.reserve(0x10000000 + 0x8000, 0x1000), 0u) << "a free preferred address too";
    EXPECT_FALSE(loader.load_from_bytes(probe));
    EXPECT_EQ(loader.module_base(), 0u);
    EXPECT_EQ(loader.byte_set_address("data"), 0u);
    EXPECT_EQ(machine.region_count(), EmulatedMachine::max_regions);

    // Room again after a release; the machine still runs calls.
    ASSERT_TRUE(machine.release(last));
    ASSERT_TRUE(loader.load_from_bytes(probe));
    EXPECT_EQ(loader.call_function_address(loader.get_export("Sum3"), {1, 2, 3}), 56u);
}

// With a region every `stride` bytes, no gap holds twice the stride: each of many reservations
// looks at every gap once and fails as for no memory; one that fits a gap goes to the first such.
TEST_F(LoaderTest, FreeSpaceIsFoundInOnePassOverTheRegions)
{
    constexpr std::uint64_t stride = (1ull << 32) / EmulatedMachine::max_regions;
    for (std::uint64_t k = 1; k < EmulatedMachine::max_regions; ++k)
        ASSERT_EQ(machine.reserve(static_cast<std::uint32_t>(k * stride), 0x1000), k * stride);
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(machine.reserve(0, static_cast<std::uint32_t>(2 * stride)), 0u) << i;
    EXPECT_EQ(machine.region_count(), EmulatedMachine::max_regions - 1);
    EXPECT_EQ(machine.reserve(0, static_cast<std::uint32_t>(stride - 0x10000)), stride + 0x10000)
        << "the first gap that holds it, at the allocation granularity after the first region";
}

// Loads and frees of an image whose ImageBase is taken: every one relocates into the first gap and
// leaves nothing behind.
TEST_F(LoaderTest, ManyLoadsAndFreesLeaveNothingBehind)
{
    std::string not_a_dll = probe;  // not entered: no call per load
    set_u16(not_a_dll, pe_layout(probe).file_header + 18, 0x0102);
    ASSERT_EQ(machine.reserve(0x10000000, 0x1000), 0x10000000u);
    std::uint32_t first_base = 0;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(loader.load_from_bytes(not_a_dll)) << i;
        if (i == 0)
            first_base = loader.module_base();
        ASSERT_EQ(loader.module_base(), first_base) << i;
        ASSERT_TRUE(loader.free()) << i;
    }
    EXPECT_EQ(machine.region_count(), 1u);
    ASSERT_TRUE(loader.load_from_bytes(not_a_dll));
    EXPECT_EQ(loader.call_function_address(loader.get_export("Sum3"), {1, 2, 3}), 56u);
}

}  // namespace
}  // namespace mm::test
