#include "shell/dll_loader/emulated_machine.h"

#include "shell/dll_loader/child_process.h"

#include <unicorn/unicorn.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace mm::shell::dll_loader {

namespace {

constexpr std::uint64_t page_size = 0x1000;
constexpr std::uint64_t allocation_granularity = 0x10000;
// Below the stubs the first 64 KiB stay unmapped, so a null pointer faults.
constexpr std::uint32_t stub_area = 0x00010000;
constexpr std::uint32_t exit_address = stub_area;  // a call returns here, which ends the emulation
constexpr std::uint32_t stub_size = 8;
constexpr std::uint32_t stubs_per_module = page_size / stub_size;
constexpr std::uint32_t stack_area = 0x00100000;
constexpr std::uint32_t stack_size = 0x00100000;
constexpr std::uint32_t stack_top = stack_area + stack_size - 0x100;
constexpr std::uint64_t image_area_begin = 0x00400000;
constexpr std::uint64_t image_area_end = 0xFFFF0000;
constexpr std::uint64_t memory_budget = 512ull << 20;
constexpr std::uint32_t flags_at_call = 0x202;  // interrupts on, direction flag clear
// A call's child is given the call's time limit and this much for its start and end; one for a
// call without a time limit is given a fixed time.
constexpr std::chrono::milliseconds child_margin {1000};
constexpr std::chrono::milliseconds untimed_child_wait {10000};

std::uint64_t round_up(std::uint64_t value, std::uint64_t unit)
{
    return (value + unit - 1) / unit * unit;
}

std::string_view without_dll_extension(std::string_view name)
{
    if (name.size() >= 4) {
        std::string_view tail = name.substr(name.size() - 4);
        if (tail[0] == '.' && (tail[1] | 0x20) == 'd' && (tail[2] | 0x20) == 'l' && (tail[3] | 0x20) == 'l')
            name.remove_suffix(4);
    }
    return name;
}

bool same_module_name(std::string_view a, std::string_view b)
{
    a = without_dll_extension(a);
    b = without_dll_extension(b);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::uint32_t module_handle(std::size_t index)
{
    return stub_area + static_cast<std::uint32_t>(page_size) * static_cast<std::uint32_t>(index + 1);
}

}  // namespace

// Host memory that backs one region of the machine: readable and writable, never executable, and
// shared with the child processes that run calls, so that what a call writes stays.
struct EmulatedMachine::Region {
    std::uint8_t* bytes = nullptr;
    std::uint64_t size = 0;

    // Zero-filled memory of `length` bytes; none (bytes null) when it cannot be had.
    explicit Region(std::uint64_t length)
    {
        void* memory = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (memory != MAP_FAILED) {
            bytes = static_cast<std::uint8_t*>(memory);
            size = length;
        }
    }
    ~Region()
    {
        if (bytes)
            munmap(bytes, size);
    }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
};

// What a call's child and the program tell each other: the child asks for a host function (the
// stub's address and the stack pointer at the stub) and ends with how the call ended and its
// result; the program answers each host function with its result, or that it failed.
struct EmulatedMachine::Message {
    enum Kind : std::uint32_t { host_function = 1,
                                host_result,
                                host_failed,
                                call_ended };
    Kind kind;
    std::uint32_t first;
    std::uint32_t second;
};

std::uint32_t HostCall::argument(int index) const
{
    const auto bytes = m_machine.read(m_stack_pointer + 4 + 4 * static_cast<std::uint32_t>(index), 4);
    if (!bytes)
        return 0;
    std::uint32_t value = 0;
    std::memcpy(&value, bytes->data(), sizeof value);
    return value;
}

EmulatedMachine::EmulatedMachine(std::vector<HostModule> host_modules, CallLimits limits)
    : m_limits(limits)
    , m_modules(std::move(host_modules))
{
    if (uc_open(UC_ARCH_X86, UC_MODE_32, &m_uc) != UC_ERR_OK) {
        m_uc = nullptr;
        return;
    }
    // Stubs: the exit, then one page per host module with one `ret` per function.
    const std::uint64_t stub_bytes = page_size * (m_modules.size() + 1);
    std::string code(stub_bytes, '\xCC');
    code[0] = '\xF4';
    for (std::size_t m = 0; m < m_modules.size(); ++m) {
        const auto& functions = m_modules[m].functions;
        for (std::size_t f = 0; f < functions.size() && f < stubs_per_module; ++f) {
            const std::uint32_t address = module_handle(m) + static_cast<std::uint32_t>(f) * stub_size;
            char* at = code.data() + (address - stub_area);
            const int removed = std::clamp(functions[f].removed_arguments, 0, 0x3FFF) * 4;
            if (removed == 0) {
                at[0] = '\xC3';
            } else {
                at[0] = '\xC2';
                at[1] = static_cast<char>(removed & 0xFF);
                at[2] = static_cast<char>(removed >> 8);
            }
            m_stubs.emplace(address, Stub {&functions[f]});
        }
    }
    uc_hook hook = 0;
    m_stack = std::make_unique<Region>(stack_size);
    const bool ready = m_stack->bytes
        && uc_mem_map(m_uc, stub_area, stub_bytes, UC_PROT_READ | UC_PROT_EXEC) == UC_ERR_OK
        && uc_mem_write(m_uc, stub_area, code.data(), code.size()) == UC_ERR_OK
        && uc_mem_map_ptr(m_uc, stack_area, stack_size, UC_PROT_READ | UC_PROT_WRITE, m_stack->bytes) == UC_ERR_OK
        && uc_hook_add(m_uc, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&EmulatedMachine::on_stub), this,
                       std::uint64_t {stub_area}, std::uint64_t {stub_area} + stub_bytes - 1)
            == UC_ERR_OK
        && uc_hook_add(m_uc, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&EmulatedMachine::on_interrupt), this,
                       std::uint64_t {1}, std::uint64_t {0})
            == UC_ERR_OK
        && (m_limits.time.count() == 0
            || uc_hook_add(m_uc, &hook, UC_HOOK_BLOCK, reinterpret_cast<void*>(&EmulatedMachine::on_block), this,
                           std::uint64_t {1}, std::uint64_t {0})
                == UC_ERR_OK);
    if (!ready) {
        uc_close(m_uc);
        m_uc = nullptr;
    }
}

EmulatedMachine::~EmulatedMachine()
{
    if (m_uc)
        uc_close(m_uc);
}

// In a call's child: the program runs the host function, with the stack that the child shares.
void EmulatedMachine::on_stub(uc_struct* uc, std::uint64_t address, std::uint32_t /*size*/, void* self)
{
    auto& machine = *static_cast<EmulatedMachine*>(self);
    if (!machine.m_stubs.contains(static_cast<std::uint32_t>(address)))
        return;
    std::uint32_t stack_pointer = 0;
    uc_reg_read(uc, UC_X86_REG_ESP, &stack_pointer);
    Message answer {};
    const Message ask {Message::host_function, static_cast<std::uint32_t>(address), stack_pointer};
    if (!machine.m_parent || !machine.m_parent->send(&ask, sizeof ask)
        || machine.m_parent->receive(&answer, sizeof answer) != ChildLink::Received::Whole
        || answer.kind != Message::host_result) {
        machine.m_host_fault = true;
        uc_emu_stop(uc);
        return;
    }
    uc_reg_write(uc, UC_X86_REG_EAX, &answer.first);
}

// In the program, during a call: whether the host function of the stub at `address` ran without
// throwing; its result.
bool EmulatedMachine::run_host_function(std::uint32_t address, std::uint32_t stack_pointer, std::uint32_t& result)
{
    const auto stub = m_stubs.find(address);
    if (stub == m_stubs.end())
        return false;
    result = 0;
    try {
        if (stub->second.function->run)
            result = stub->second.function->run(HostCall(*this, stack_pointer));
    } catch (...) {
        return false;
    }
    return true;
}

void EmulatedMachine::on_interrupt(uc_struct* uc, std::uint32_t /*number*/, void* self)
{
    static_cast<EmulatedMachine*>(self)->m_host_fault = true;
    uc_emu_stop(uc);
}

// The time limit, checked every few hundred blocks of translated code: the emulator's own time-out
// starts a thread per call, which costs more than most calls take.
void EmulatedMachine::on_block(uc_struct* uc, std::uint64_t /*address*/, std::uint32_t /*size*/, void* self)
{
    auto& machine = *static_cast<EmulatedMachine*>(self);
    if (++machine.m_blocks % 256 == 0 && std::chrono::steady_clock::now() > machine.m_deadline) {
        machine.m_timed_out = true;
        uc_emu_stop(uc);
    }
}

// Whether no region overlaps [begin, begin + size), a range inside the image area.
bool EmulatedMachine::range_is_free(std::uint64_t begin, std::uint64_t size) const
{
    // Regions do not overlap: only the last one that begins below the range's end can reach it.
    const auto next = m_regions.lower_bound(static_cast<std::uint32_t>(begin + size));
    if (next == m_regions.begin())
        return true;
    const auto& [address, region] = *std::prev(next);
    return address + region->size <= begin;
}

// The preferred range when it is free, otherwise the first free range at the allocation
// granularity from the low end: one pass over the regions in the order of their addresses.
std::uint32_t EmulatedMachine::free_range(std::uint32_t preferred, std::uint64_t size) const
{
    const auto inside = [](std::uint64_t begin, std::uint64_t length) {
        return begin >= image_area_begin && length <= image_area_end - begin;
    };
    if (preferred != 0 && preferred % page_size == 0 && inside(preferred, size) && range_is_free(preferred, size))
        return preferred;
    std::uint64_t begin = image_area_begin;
    for (const auto& [address, region] : m_regions) {
        if (!inside(begin, size))
            return 0;
        if (address >= begin && address - begin >= size)
            return static_cast<std::uint32_t>(begin);
        begin = std::max(begin, round_up(address + region->size, allocation_granularity));
    }
    return inside(begin, size) ? static_cast<std::uint32_t>(begin) : 0;
}

std::uint32_t EmulatedMachine::reserve(std::uint32_t preferred, std::uint32_t size)
{
    if (!m_uc || size == 0 || m_running || m_regions.size() >= max_regions)
        return 0;
    const std::uint64_t length = round_up(size, page_size);
    if (length > memory_budget - m_reserved_bytes)
        return 0;
    const std::uint32_t address = free_range(preferred, length);
    if (address == 0)
        return 0;
    auto region = std::make_unique<Region>(length);
    if (!region->bytes || uc_mem_map_ptr(m_uc, address, length, UC_PROT_ALL, region->bytes) != UC_ERR_OK)
        return 0;
    // Code translated for an earlier region at these addresses must not run again.
    uc_ctl_remove_cache(m_uc, std::uint64_t {address}, std::uint64_t {address} + length);
    m_reserved_bytes += length;
    m_regions.emplace(address, std::move(region));
    return address;
}

bool EmulatedMachine::release(std::uint32_t address)
{
    const auto found = m_regions.find(address);
    if (found == m_regions.end() || m_running)
        return false;
    const std::uint64_t length = found->second->size;
    uc_ctl_remove_cache(m_uc, std::uint64_t {address}, std::uint64_t {address} + length);
    // Unmapping also drops the emulator's cached translations of these addresses, so nothing points
    // into the host memory freed below.
    if (uc_mem_unmap(m_uc, address, length) != UC_ERR_OK)
        return false;
    m_reserved_bytes -= length;
    m_regions.erase(found);
    return true;
}

std::span<std::uint8_t> EmulatedMachine::region(std::uint32_t address)
{
    const auto found = m_regions.find(address);
    if (found == m_regions.end())
        return {};
    return {found->second->bytes, static_cast<std::size_t>(found->second->size)};
}

std::uint32_t EmulatedMachine::load_library(std::string_view name)
{
    for (std::size_t i = 0; i < m_modules.size(); ++i) {
        if (same_module_name(m_modules[i].name, name))
            return module_handle(i);
    }
    return 0;
}

std::uint32_t EmulatedMachine::procedure_by_name(std::uint32_t library, std::string_view name)
{
    for (std::size_t i = 0; i < m_modules.size(); ++i) {
        if (module_handle(i) != library)
            continue;
        const auto& functions = m_modules[i].functions;
        for (std::size_t f = 0; f < functions.size() && f < stubs_per_module; ++f) {
            if (functions[f].name == name)
                return library + static_cast<std::uint32_t>(f) * stub_size;
        }
    }
    return 0;
}

std::uint32_t EmulatedMachine::procedure_by_ordinal(std::uint32_t library, std::uint16_t ordinal)
{
    if (ordinal == 0)
        return 0;
    for (std::size_t i = 0; i < m_modules.size(); ++i) {
        if (module_handle(i) != library)
            continue;
        const auto& functions = m_modules[i].functions;
        for (std::size_t f = 0; f < functions.size() && f < stubs_per_module; ++f) {
            if (functions[f].ordinal == ordinal)
                return library + static_cast<std::uint32_t>(f) * stub_size;
        }
    }
    return 0;
}

std::uint32_t EmulatedMachine::call(std::uint32_t address, const CallArguments& arguments)
{
    m_last_end = CallEnd::Refused;
    if (!m_uc || m_running)
        return 0;
    if (m_observer)
        m_observer(address, arguments);
    m_running = true;
    const std::uint32_t result = call_in_child(address, arguments);
    m_running = false;
    return m_last_end == CallEnd::Returned ? result : 0;
}

// Debian 12's emulator (Unicorn 2.0.1) aborts the process while translating some invalid encodings
// (far call and jump with a register operand, some LOCK-prefixed forms) instead of raising a fault,
// so the emulator runs each call in a child of its own. The child holds a copy of the emulator and
// shares the machine's memory; it runs the call once, asking here for each host function, and
// tells how the call ended. The program never runs emulated code itself.
std::uint32_t EmulatedMachine::call_in_child(std::uint32_t address, const CallArguments& arguments)
{
    m_last_end = CallEnd::Fault;
    const auto child = ChildProcess::start([&](ChildLink& parent) {
        m_parent = &parent;
        const std::uint32_t result = run(address, arguments);
        const Message ended {Message::call_ended, static_cast<std::uint32_t>(m_last_end), result};
        return parent.send(&ended, sizeof ended) ? 0 : 1;
    });
    if (!child)
        return 0;
    const Clock::time_point deadline = Clock::now()
        + (m_limits.time.count() > 0 ? std::chrono::duration_cast<Clock::duration>(m_limits.time) + child_margin
                                     : std::chrono::duration_cast<Clock::duration>(untimed_child_wait));
    for (;;) {
        Message message {};
        switch (child->link().receive(&message, sizeof message, deadline)) {
        case ChildLink::Received::Whole:
            break;
        case ChildLink::Received::Closed:
            return 0;  // it died: a fault
        case ChildLink::Received::Late:
            m_last_end = CallEnd::Limit;
            return 0;
        }
        if (message.kind == Message::call_ended) {
            if (message.first > static_cast<std::uint32_t>(CallEnd::Limit))
                return 0;
            m_last_end = static_cast<CallEnd>(message.first);
            return message.second;
        }
        if (message.kind != Message::host_function)
            return 0;
        std::uint32_t result = 0;
        const bool ran = run_host_function(message.first, message.second, result);
        const Message answer {ran ? Message::host_result : Message::host_failed, result, 0};
        if (!child->link().send(&answer, sizeof answer))
            return 0;
    }
}

std::uint32_t EmulatedMachine::run(std::uint32_t address, const CallArguments& arguments)
{
    // The return address, then the arguments, first argument lowest.
    std::uint32_t frame[1 + std::tuple_size_v<CallArguments>] = {exit_address};
    std::copy(arguments.begin(), arguments.end(), frame + 1);
    const std::uint32_t stack_pointer = stack_top - sizeof frame;
    if (uc_mem_write(m_uc, stack_pointer, frame, sizeof frame) != UC_ERR_OK)
        return 0;
    const std::uint32_t zero = 0;
    for (int reg : {UC_X86_REG_EAX, UC_X86_REG_EBX, UC_X86_REG_ECX, UC_X86_REG_EDX, UC_X86_REG_ESI, UC_X86_REG_EDI, UC_X86_REG_EBP})
        uc_reg_write(m_uc, reg, &zero);
    uc_reg_write(m_uc, UC_X86_REG_EFLAGS, &flags_at_call);
    uc_reg_write(m_uc, UC_X86_REG_ESP, &stack_pointer);

    m_host_fault = false;
    m_timed_out = false;
    m_blocks = 0;
    m_deadline = std::chrono::steady_clock::now() + m_limits.time;
    const uc_err error = uc_emu_start(m_uc, address, exit_address, 0, static_cast<std::size_t>(m_limits.instructions));

    std::uint32_t at = 0;
    std::uint32_t result = 0;
    uc_reg_read(m_uc, UC_X86_REG_EIP, &at);
    uc_reg_read(m_uc, UC_X86_REG_EAX, &result);
    // Whatever the callee did to the stack pointer, the next call starts from the top again.
    const std::uint32_t top = stack_top;
    uc_reg_write(m_uc, UC_X86_REG_ESP, &top);

    if (error != UC_ERR_OK || m_host_fault)
        m_last_end = CallEnd::Fault;
    else if (m_timed_out || at != exit_address)
        m_last_end = CallEnd::Limit;
    else
        m_last_end = CallEnd::Returned;
    return m_last_end == CallEnd::Returned ? result : 0;
}

std::optional<std::string> EmulatedMachine::read(std::uint32_t address, std::uint32_t size) const
{
    if (!m_uc)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (size != 0 && uc_mem_read(m_uc, address, bytes.data(), size) != UC_ERR_OK)
        return std::nullopt;
    return bytes;
}

std::optional<std::string> EmulatedMachine::read_text(std::uint32_t address, std::uint32_t max_size) const
{
    std::string text;
    std::uint64_t at = address;
    while (text.size() <= max_size && at <= 0xFFFFFFFFull) {
        const std::uint64_t chunk = std::min<std::uint64_t>(page_size - at % page_size, max_size + 1 - text.size());
        const auto bytes = read(static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(chunk));
        if (!bytes)
            return std::nullopt;
        if (const std::size_t nul = bytes->find('\0'); nul != std::string::npos) {
            text.append(*bytes, 0, nul);
            return text.size() <= max_size ? std::optional<std::string>(text) : std::nullopt;
        }
        text += *bytes;
        at += chunk;
    }
    return std::nullopt;
}

}  // namespace mm::shell::dll_loader
