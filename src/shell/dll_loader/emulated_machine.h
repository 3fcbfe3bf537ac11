#pragma once

// The system of the in-memory DLL loader on this platform: a 32-bit x86 machine emulated with
// Unicorn. Images live only in the machine's memory; their code runs only inside the emulator.
// "Loading a library" finds a module in the table of host modules that the program provides; each
// of their functions has an address in the machine, and when emulated code calls it, a host C++
// function runs in the program with the caller's arguments and returns in EAX, removing its
// arguments from the stack as the Windows calling convention of the callee says. Every call into
// emulated code is bounded in instructions and time, and a fault inside it (a bad memory access,
// an invalid instruction) ends that call, which then gives 0.
//
// Each call runs once, in a child process forked for it: the machine's memory (its regions and its
// stack) is shared with the child, so what the call writes stays, and the child asks the program
// over a socket to run each host function it reaches. Code on which the emulator itself aborts or
// hangs ends the child, never the program: that call ends as a fault (or at its time limit) and
// gives 0, and the next call works as before.

#include "shell/dll_loader/dll_system.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct uc_struct;

namespace mm::shell::dll_loader {

class ChildLink;
class EmulatedMachine;

// What a host function sees of its call: the caller's arguments and the machine's memory.
class HostCall final {
public:
    HostCall(const EmulatedMachine& machine, std::uint32_t stack_pointer)
        : m_machine(machine)
        , m_stack_pointer(stack_pointer)
    {
    }
    // The 32-bit argument at `index` (0 is the first); 0 when the stack cannot be read.
    std::uint32_t argument(int index) const;
    const EmulatedMachine& machine() const { return m_machine; }

private:
    const EmulatedMachine& m_machine;
    std::uint32_t m_stack_pointer;
};

struct HostFunction {
    std::string name;
    std::uint16_t ordinal = 0;  // 0: found by name only
    // The 32-bit arguments that the function removes from the stack on return (stdcall); 0 for a
    // function that leaves them to the caller (cdecl) or takes none.
    int removed_arguments = 0;
    std::function<std::uint32_t(const HostCall&)> run;
};

struct HostModule {
    std::string name;  // found without regard to letter case, with or without ".dll"
    std::vector<HostFunction> functions;
};

struct CallLimits {
    std::uint64_t instructions = 50'000'000;
    std::chrono::microseconds time {2'000'000};
};

enum class CallEnd {
    Returned,  // came back to the caller
    Fault,  // a bad memory access, an invalid instruction, an interrupt, a host function that failed,
            // or the call's child died or could not be started
    Limit,  // ran past the instruction or time limit
    Refused,  // not started: no machine, or a call made while another runs
};

class EmulatedMachine final : public DllSystem {
public:
    explicit EmulatedMachine(std::vector<HostModule> host_modules = {}, CallLimits limits = {});
    ~EmulatedMachine() override;
    EmulatedMachine(const EmulatedMachine&) = delete;
    EmulatedMachine& operator=(const EmulatedMachine&) = delete;

    // Regions of images and placed data. `preferred` is taken when it is page-aligned and the whole
    // range is free; otherwise the first free range from the low end of the image area. All regions
    // together stay within a budget of the machine's memory and a number of regions (max_regions);
    // past either a reservation gives 0, as for no memory. No region is reserved or released while
    // a call runs.
    std::uint32_t reserve(std::uint32_t preferred, std::uint32_t size) override;
    bool release(std::uint32_t address) override;
    std::span<std::uint8_t> region(std::uint32_t address) override;

    std::uint32_t load_library(std::string_view name) override;
    std::uint32_t procedure_by_name(std::uint32_t library, std::string_view name) override;
    std::uint32_t procedure_by_ordinal(std::uint32_t library, std::uint16_t ordinal) override;

    std::uint32_t call(std::uint32_t address, const CallArguments& arguments) override;

    // The bytes at an address of the machine's memory; nothing when any of them is not mapped.
    std::optional<std::string> read(std::uint32_t address, std::uint32_t size) const;
    // The NUL-terminated text at an address, without its NUL, of at most `max_size` bytes; nothing
    // when no NUL comes within the limit or the memory ends first.
    std::optional<std::string> read_text(std::uint32_t address, std::uint32_t max_size) const;

    // How the last call ended. A child that died (the emulator aborted, a crash) ends the call as a
    // fault; one that has not ended within the time limit and a margin is killed, and the call ends
    // at the limit.
    CallEnd last_call_end() const { return m_last_end; }

    // The most regions reserved at once: the emulator (Unicorn 2.0.1) aborts the process at about
    // 4,000 mappings, and each mapping costs time in proportion to the square of their number.
    static constexpr std::size_t max_regions = 512;
    // The number of regions reserved and not released.
    std::size_t region_count() const { return m_regions.size(); }

    // Told of every call into emulated code before it starts (the loader's DllMain calls
    // included), so that a test or a driver can see what the program hands over.
    using CallObserver = std::function<void(std::uint32_t address, const CallArguments& arguments)>;
    void set_call_observer(CallObserver observer) { m_observer = std::move(observer); }

private:
    struct Region;
    struct Stub {
        const HostFunction* function;
    };

    static void on_stub(uc_struct* uc, std::uint64_t address, std::uint32_t size, void* self);
    static void on_interrupt(uc_struct* uc, std::uint32_t number, void* self);
    static void on_block(uc_struct* uc, std::uint64_t address, std::uint32_t size, void* self);
    struct Message;
    std::uint32_t free_range(std::uint32_t preferred, std::uint64_t size) const;
    bool range_is_free(std::uint64_t begin, std::uint64_t size) const;
    std::uint32_t call_in_child(std::uint32_t address, const CallArguments& arguments);
    std::uint32_t run(std::uint32_t address, const CallArguments& arguments);
    bool run_host_function(std::uint32_t address, std::uint32_t stack_pointer, std::uint32_t& result);

    uc_struct* m_uc = nullptr;
    CallLimits m_limits;
    std::vector<HostModule> m_modules;
    std::map<std::uint32_t, Stub> m_stubs;  // by address
    std::map<std::uint32_t, std::unique_ptr<Region>> m_regions;  // by address
    std::unique_ptr<Region> m_stack;
    std::uint64_t m_reserved_bytes = 0;
    bool m_running = false;
    ChildLink* m_parent = nullptr;  // in a call's child: the link to the program
    bool m_host_fault = false;
    bool m_timed_out = false;
    std::uint32_t m_blocks = 0;
    std::chrono::steady_clock::time_point m_deadline;
    CallEnd m_last_end = CallEnd::Returned;
    CallObserver m_observer;
};

}  // namespace mm::shell::dll_loader
