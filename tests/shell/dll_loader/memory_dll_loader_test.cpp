#include "shell/dll_loader/memory_dll_loader.h"

#include "dll_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace mm::test {
namespace {

constexpr std::uint32_t probe_image_base = 0x10000000;

// The HIGHLOW targets of a PE file's relocation directory, read straight from the file.
std::set<std::uint32_t> highlow_targets(const std::string& image)
{
    const PeLayout pe = pe_layout(image);
    const std::uint32_t dir_rva = get_u32(image, pe.directory(5));
    const std::uint32_t dir_size = get_u32(image, pe.directory(5) + 4);
    // The relocation section's file position.
    std::size_t file_offset = 0;
    for (std::size_t i = 0; i < pe.section_count; ++i) {
        if (get_u32(image, pe.section(i) + 12) == dir_rva)
            file_offset = get_u32(image, pe.section(i) + 20);
    }
    std::set<std::uint32_t> targets;
    for (std::size_t block = 0; block + 8 <= dir_size;) {
        const std::uint32_t page = get_u32(image, file_offset + block);
        const std::uint32_t size = get_u32(image, file_offset + block + 4);
        for (std::size_t e = 8; e + 2 <= size; e += 2) {
            const std::uint16_t entry = get_u32(image, file_offset + block + e) & 0xFFFF;
            if ((entry >> 12) == 3)
                targets.insert(page + (entry & 0xFFF));
        }
        block += size;
    }
    return targets;
}

TEST_F(LoaderTest, MalformedHeadersFailWithoutReservingMemory)
{
    struct BadHeader {
        const char* name;
        std::string bytes;
    };
    const PeLayout pe = pe_layout(probe);
    std::vector<BadHeader> cases = {
        {"Empty", ""},
        {"SixtyThreeBytes", probe.substr(0, 63)},
        {"NoMz", "ZM" + probe.substr(2)},
        {"LfanewNegative", probe},
        {"LfanewPastTheEnd", probe},
        {"NtHeadersCutShort", probe.substr(0, pe.nt + 247)},
        {"WrongNtSignature", probe},
        {"NotAnExecutableImage", probe},
        {"Not32BitX86", probe},
        {"SectionTableCutShort", probe.substr(0, pe.section(pe.section_count) - 1)},
        {"SectionAlignmentZero", probe},
    };
    set_u32(cases[3].bytes, 0x3C, 0x80000000);
    set_u32(cases[4].bytes, 0x3C, static_cast<std::uint32_t>(probe.size()));
    cases[6].bytes[pe.nt + 2] = 'X';
    set_u16(cases[7].bytes, pe.file_header + 18, 0x2100);
    set_u16(cases[8].bytes, pe.file_header, 0x8664);
    set_u32(cases[10].bytes, pe.optional_header + 32, 0);
    for (const BadHeader& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(loader.load_from_bytes(c.bytes));
        EXPECT_EQ(loader.module_base(), 0u);
    }
    EXPECT_EQ(system.reserves, 0);
    EXPECT_EQ(machine.region_count(), 0u);
    EXPECT_TRUE(notes.empty());
}

TEST_F(LoaderTest, FaultsFoundAfterReservingReleaseTheImage)
{
    struct BadImage {
        const char* name;
        std::string bytes;
    };
    const PeLayout pe = pe_layout(probe);
    const std::uint32_t image_size = get_u32(probe, pe.optional_header + 56);
    std::vector<BadImage> cases = {
        {"RawDataPastTheEnd", probe.substr(0, probe.size() - 1)},
        {"RelocationsOutsideTheImage", probe},
        {"RelocationTargetOutsideTheImage", probe},
        {"ImportDescriptorsOutsideTheImage", probe},
        {"EntryPointOutsideTheImage", probe},
    };
    set_u32(cases[1].bytes, pe.directory(5) + 4, image_size);
    // The first relocation block's page moved past the image.
    const std::uint32_t relocations = get_u32(probe, pe.directory(5));
    for (std::size_t i = 0; i < pe.section_count; ++i) {
        if (get_u32(probe, pe.section(i) + 12) == relocations)
            set_u32(cases[2].bytes, get_u32(probe, pe.section(i) + 20), image_size);
    }
    set_u32(cases[3].bytes, pe.directory(1), image_size - 8);
    set_u32(cases[4].bytes, pe.optional_header + 16, image_size);
    for (const BadImage& c : cases) {
        SCOPED_TRACE(c.name);
        const int reserves = system.reserves;
        EXPECT_FALSE(loader.load_from_bytes(c.bytes));
        EXPECT_EQ(loader.module_base(), 0u);
        EXPECT_EQ(system.reserves, reserves + 1);
        EXPECT_EQ(machine.region_count(), 0u);
    }
    EXPECT_TRUE(notes.empty()) << "no DllMain of a broken image runs";
}

TEST_F(LoaderTest, SizeOfImageBelowTheLastSectionIsRaisedToTheAlignment)
{
    const PeLayout pe = pe_layout(probe);
    const std::uint32_t declared = get_u32(probe, pe.optional_header + 56);
    std::string small = probe;
    set_u32(small, pe.optional_header + 56, 0x1000);
    ASSERT_TRUE(loader.load_from_bytes(small));
    EXPECT_EQ(machine.region(loader.module_base()).size(), declared);
    EXPECT_NE(loader.call_function_address(loader.get_export("Sum3"), {1, 2, 3}), 0u);
}

TEST_F(LoaderTest, RelocationsLeaveTheImageAtItsBaseAndMoveEveryAddressElsewhere)
{
    const std::set<std::uint32_t> targets = highlow_targets(probe);
    ASSERT_GE(targets.size(), 6u);
    ASSERT_TRUE(loader.load_from_bytes(probe));
    ASSERT_EQ(loader.module_base(), probe_image_base);

    MemoryDllLoader moved(system);
    ASSERT_TRUE(moved.load_from_bytes(probe)) << "the preferred range is taken by the first image";
    ASSERT_NE(moved.module_base(), probe_image_base);
    const std::uint32_t difference = moved.module_base() - probe_image_base;

    const std::span<std::uint8_t> at_base = machine.region(loader.module_base());
    const std::span<std::uint8_t> elsewhere = machine.region(moved.module_base());
    ASSERT_EQ(at_base.size(), elsewhere.size());
    const std::string a(at_base.begin(), at_base.end());
    const std::string b(elsewhere.begin(), elsewhere.end());
    const PeLayout pe = pe_layout(probe);
    for (std::uint32_t target : targets) {
        SCOPED_TRACE(target);
        // The file's value at the target: the section that holds it, at its file position.
        for (std::size_t i = 0; i < pe.section_count; ++i) {
            const std::uint32_t va = get_u32(probe, pe.section(i) + 12);
            const std::uint32_t raw = get_u32(probe, pe.section(i) + 16);
            if (target >= va && target + 4 <= va + raw) {
                EXPECT_EQ(get_u32(a, target), get_u32(probe, get_u32(probe, pe.section(i) + 20) + (target - va)));
            }
        }
        EXPECT_EQ(get_u32(b, target), get_u32(a, target) + difference);
    }
    // Nothing else differs.
    for (std::size_t offset = 0; offset < a.size(); ++offset) {
        const bool in_target = std::any_of(targets.begin(), targets.end(), [&](std::uint32_t t) { return offset >= t && offset < t + 4; });
        if (!in_target && a[offset] != b[offset])
            ADD_FAILURE() << "byte " << offset << " differs";
    }
    // Both images work: their code reaches their own data.
    EXPECT_EQ(loader.call_function_address(loader.get_export("Sum3"), {1, 2, 3}), 1u + 4 + 9 + 42);
    EXPECT_EQ(moved.call_function_address(moved.get_export("Sum3"), {1, 2, 3}), 1u + 4 + 9 + 42);
    EXPECT_EQ(get_u32(b, moved.get_export("pointers") - moved.module_base()), get_u32(a, loader.get_export("pointers") - probe_image_base) + difference);
}

// An image that cannot be relocated (its relocations stripped by the tool, the stripped flag set,
// or both) loads at its ImageBase and works there; with that range taken the load fails and leaves
// nothing reserved.
TEST_F(LoaderTest, ImageWithoutRelocationsLoadsOnlyAtItsBase)
{
    struct Unmovable {
        const char* name;
        std::string bytes;
    };
    const PeLayout pe = pe_layout(probe);
    const std::string stripped = test_image("probe_without_relocations");
    ASSERT_EQ(get_u32(stripped, pe_layout(stripped).directory(5) + 4), 0u) << "the tool left relocations";
    std::vector<Unmovable> cases = {
        {"StrippedByTheTool", stripped},
        {"FlagSet", probe},
        {"FlagSetAndStripped", stripped},
    };
    set_u16(cases[1].bytes, pe.file_header + 18, static_cast<std::uint16_t>(get_u32(probe, pe.file_header + 18) | 0x0001));
    set_u16(cases[2].bytes, pe_layout(stripped).file_header + 18,
            static_cast<std::uint16_t>(get_u32(stripped, pe_layout(stripped).file_header + 18) | 0x0001));
    for (const Unmovable& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loader.load_from_bytes(c.bytes));
        EXPECT_EQ(loader.module_base(), probe_image_base);
        EXPECT_EQ(loader.call_function_address(loader.get_export("Sum3"), {1, 2, 3}), 56u);

        MemoryDllLoader moved(system);
        const int reserves = system.reserves;
        notes.clear();
        EXPECT_FALSE(moved.load_from_bytes(c.bytes));
        EXPECT_EQ(moved.module_base(), 0u);
        EXPECT_EQ(system.reserves, reserves + 1);
        EXPECT_EQ(machine.region_count(), 1u);
        EXPECT_TRUE(notes.empty()) << "not entered";
        ASSERT_TRUE(loader.free());
    }
    MemoryDllLoader moved(system);
    ASSERT_TRUE(loader.load_from_bytes(probe));
    EXPECT_TRUE(moved.load_from_bytes(probe)) << "with its relocations the image moves";
}

TEST_F(LoaderTest, ImportsByNameAndOrdinalComeFromTheHostModule)
{
    ASSERT_TRUE(loader.load_from_bytes(probe));
    EXPECT_EQ(loader.call_function_address(loader.get_export("CallHost"), {5}), 12u);
}

TEST_F(LoaderTest, ImportThatNobodySuppliesFailsTheLoadAndReleasesTheImage)
{
    const std::string image = test_image("needs_absent");
    EXPECT_FALSE(loader.load_from_bytes(image));
    EXPECT_EQ(loader.module_base(), 0u);
    EXPECT_EQ(system.reserves, 1);
    EXPECT_EQ(machine.region_count(), 0u);

    const auto refuses_all = [](const char*, const char*, std::uint32_t) { return 0u; };
    EXPECT_FALSE(loader.load_from_bytes(image, refuses_all));
    EXPECT_EQ(machine.region_count(), 0u);
}

TEST_F(LoaderTest, ResolverIsAskedFirstWithTheNamesAndItsUserData)
{
    struct Asked {
        std::string library;
        std::string function;
        std::uint32_t user_data;
    };
    std::vector<Asked> asked;
    const std::uint32_t multiply = host("Host_Mul");
    // Host_Add of probe.dll becomes Host_Mul; the rest is left to the system.
    const auto resolver = [&](const char* library, const char* function, std::uint32_t user_data) {
        asked.push_back(Asked {library, function, user_data});
        return std::string_view(function) == "Host_Add" ? multiply : 0u;
    };
    ASSERT_TRUE(loader.load_from_bytes(probe, resolver, 0xC0FFEE));
    EXPECT_EQ(loader.call_function_address(loader.get_export("CallHost"), {5}), 35u);
    ASSERT_EQ(asked.size(), 3u);
    for (const Asked& a : asked) {
        EXPECT_EQ(a.library, "probehost.dll");
        EXPECT_EQ(a.user_data, 0xC0FFEEu);
    }
    std::vector<std::string> functions;
    for (const Asked& a : asked)
        functions.push_back(a.function);
    std::sort(functions.begin(), functions.end());
    EXPECT_EQ(functions, (std::vector<std::string> {"7", "Host_Add", "Host_Note"}));

    // A library that the machine lacks loads when the resolver supplies all of it.
    MemoryDllLoader other(system);
    const auto supplies = [&](const char* library, const char* function, std::uint32_t) {
        EXPECT_STREQ(library, "absent.dll");
        return std::string_view(function) == "3" ? host("Host_Seven") : host("Host_Add");
    };
    ASSERT_TRUE(other.load_from_bytes(test_image("needs_absent"), supplies));
    EXPECT_EQ(other.call_function_address(other.get_export("UseAbsent"), {5}), 12u);
}

TEST_F(LoaderTest, DllMainThatRefusesIsCalledAgainToDetachAndTheLoadFails)
{
    EXPECT_FALSE(loader.load_from_bytes(test_image("refuses")));
    EXPECT_EQ(notes, (std::vector<std::uint32_t> {1, 0}));
    EXPECT_EQ(loader.module_base(), 0u);
    EXPECT_EQ(machine.region_count(), 0u);
}

TEST_F(LoaderTest, DllMainThatNeverReturnsFailsTheLoadQuietly)
{
    EXPECT_FALSE(loader.load_from_bytes(test_image("spins_on_attach")));
    EXPECT_EQ(loader.module_base(), 0u);
    EXPECT_EQ(machine.region_count(), 0u);
}

TEST_F(LoaderTest, DllMainIsCalledWithTheModuleBaseAndImagesWithoutTheDllFlagAreNotEntered)
{
    std::vector<CallArguments> calls;
    machine.set_call_observer([&](std::uint32_t, const CallArguments& a) { calls.push_back(a); });
    ASSERT_TRUE(loader.load_from_bytes(probe));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (CallArguments {probe_image_base, 1, 0}));
    EXPECT_EQ(loader.entry_point_address(), probe_image_base + get_u32(probe, pe_layout(probe).optional_header + 16));
    ASSERT_TRUE(loader.free());

    std::string not_a_dll = probe;
    set_u16(not_a_dll, pe_layout(probe).file_header + 18, 0x0102);
    notes.clear();
    ASSERT_TRUE(loader.load_from_bytes(not_a_dll));
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(loader.free());
    EXPECT_TRUE(notes.empty());
}

TEST_F(LoaderTest, ExportsByNameAndByThePlainDecimalTextOfAnOrdinal)
{
    ASSERT_TRUE(loader.load_from_bytes(probe));
    const std::uint32_t sum3 = loader.get_export("Sum3");
    ASSERT_NE(sum3, 0u);
    EXPECT_EQ(loader.get_export("1"), sum3);
    EXPECT_NE(loader.get_export("2"), 0u);
    EXPECT_EQ(loader.get_export("2"), loader.get_export("Diff"));
    const std::uint32_t triple = loader.get_export("3");
    ASSERT_NE(triple, 0u) << "exported by ordinal only";
    EXPECT_EQ(loader.call_function_address(triple, {14}), 42u);
    EXPECT_EQ(loader.get_export("Triple"), 0u);
    struct Missing {
        const char* name;
        const char* text;
    };
    const Missing missing[] = {
        {"LeadingZero", "01"},
        {"PlusSign", "+1"},
        {"LeadingBlank", " 1"},
        {"TrailingBlank", "1 "},
        {"MinusZero", "-0"},
        {"BelowTheBase", "0"},
        {"Negative", "-1"},
        {"PastTheEnd", "10"},
        {"GapInTheTable", "4"},
        {"OtherCase", "sum3"},
        {"Prefix", "Sum"},
        {"Longer", "Sum3 "},
        {"Empty", ""},
        {"Huge", "99999999999"},
    };
    for (const Missing& m : missing)
        EXPECT_EQ(loader.get_export(m.text), 0u) << m.name;
}

// A large image whose export directory claims 2^32 - 1 names: the walk looks at no more names than
// a 16-bit ordinal index can reach, and at none whose table entries pass the end of the image.
TEST_F(LoaderTest, NameWalkStopsAtTheOrdinalRangeAndTheEndOfTheImage)
{
    constexpr std::uint32_t image_size = 0x100000;
    constexpr std::uint32_t none = 0xFFFFFFFF;
    std::string large = probe;
    const PeLayout pe = pe_layout(probe);
    set_u32(large, pe.optional_header + 56, image_size);
    ASSERT_TRUE(loader.load_from_bytes(large));
    const std::uint32_t sum3 = loader.get_export("Sum3");  // function 0: every ordinal entry is 0
    ASSERT_NE(sum3, 0u);
    const std::span<std::uint8_t> image = machine.region(loader.module_base());
    ASSERT_EQ(image.size(), image_size);
    const std::string mapped(image.begin(), image.end());
    const std::uint32_t exports = get_u32(probe, pe.directory(0));
    const auto put = [&](std::uint32_t offset, std::uint32_t value) { std::memcpy(image.data() + offset, &value, 4); };

    struct Case {
        const char* name;
        std::uint32_t names;  // RVAs of the name and name ordinal tables, in the image's zeros
        std::uint32_t ordinals;
        std::uint32_t within;  // the name entry that points at "Within", and the one at "Beyond"
        std::uint32_t beyond;
    };
    const Case cases[] = {
        {"OrdinalRange", 0x40000, 0x90000, 0xFFFF, 0x10000},
        {"NameTableAtTheEnd", image_size - 8, 0x90000, 1, none},
        {"OrdinalTableAtTheEnd", 0x40000, image_size - 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::copy(mapped.begin(), mapped.end(), image.begin());
        std::memcpy(image.data() + 0xC0000, "Within\0Beyond", 14);
        put(exports + 24, 0xFFFFFFFF);
        put(exports + 32, c.names);
        put(exports + 36, c.ordinals);
        put(c.names + 4 * c.within, 0xC0000);
        if (c.beyond != none)
            put(c.names + 4 * c.beyond, 0xC0007);
        EXPECT_EQ(loader.get_export("Within"), sum3);
        EXPECT_EQ(loader.get_export("Beyond"), 0u);
        EXPECT_EQ(loader.get_export("Sum3"), 0u) << "the image's own names are no longer in the table";
    }
}

TEST_F(LoaderTest, ForwardedExportsAreNotResolved)
{
    // Sum3's entry of the export address table made to point into the export directory, as a
    // forwarder's does.
    std::string forwarded = probe;
    const PeLayout pe = pe_layout(probe);
    const std::uint32_t exports = get_u32(probe, pe.directory(0));
    const std::size_t exports_in_file = file_offset_of(probe, pe, exports);
    ASSERT_NE(exports_in_file, 0u);
    const std::uint32_t functions = get_u32(probe, exports_in_file + 28);
    set_u32(forwarded, exports_in_file + (functions - exports), exports + 4);
    ASSERT_TRUE(loader.load_from_bytes(forwarded));
    EXPECT_EQ(loader.get_export("Sum3"), 0u);
    EXPECT_EQ(loader.get_export("1"), 0u);
    EXPECT_NE(loader.get_export("Diff"), 0u);
}

// Entries of the export address table that point past the image give 0, by name and by ordinal;
// the other exports are still found.
TEST_F(LoaderTest, ExportsOutsideTheImageAreNotFound)
{
    const PeLayout pe = pe_layout(probe);
    const std::uint32_t image_size = get_u32(probe, pe.optional_header + 56);
    const std::uint32_t exports = get_u32(probe, pe.directory(0));
    const std::size_t exports_in_file = file_offset_of(probe, pe, exports);
    ASSERT_NE(exports_in_file, 0u);
    const std::size_t sum3_entry = exports_in_file + (get_u32(probe, exports_in_file + 28) - exports);
    struct Outside {
        const char* name;
        std::uint32_t rva;
    };
    const Outside cases[] = {
        {"JustPastTheEnd", image_size},
        {"FarPast", 0x7FFFFFF0},
        {"WrapsBelowTheBase", 0xFFFFF000},
        {"Highest", 0xFFFFFFFF},
    };
    for (const Outside& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bad = probe;
        set_u32(bad, sum3_entry, c.rva);
        ASSERT_TRUE(loader.load_from_bytes(bad));
        EXPECT_EQ(loader.get_export("Sum3"), 0u);
        EXPECT_EQ(loader.get_export("1"), 0u);
        const std::uint32_t diff = loader.get_export("Diff");
        EXPECT_GT(diff, loader.module_base());
        EXPECT_LT(diff, loader.module_base() + image_size);
    }
}

TEST_F(LoaderTest, EmptyInstanceHasNothingToFindOrFree)
{
    EXPECT_EQ(loader.get_export("Sum3"), 0u);
    EXPECT_EQ(loader.get_export("1"), 0u);
    EXPECT_EQ(loader.entry_point_address(), 0u);
    EXPECT_TRUE(loader.free());
    EXPECT_EQ(system.releases, 0);
}

TEST_F(LoaderTest, FreeDetachesAndReleasesUnlessTheHeadersAreGone)
{
    ASSERT_TRUE(loader.load_from_bytes(probe));
    const std::uint32_t base = loader.module_base();
    const std::span<std::uint8_t> image = machine.region(base);
    image[0] = 'X';
    EXPECT_FALSE(loader.free());
    EXPECT_EQ(loader.module_base(), base);
    EXPECT_EQ(notes, (std::vector<std::uint32_t> {1}));
    image[0] = 'M';
    EXPECT_TRUE(loader.free());
    EXPECT_EQ(loader.module_base(), 0u);
    EXPECT_EQ(notes, (std::vector<std::uint32_t> {1, 0}));
    EXPECT_EQ(machine.region_count(), 0u);
    EXPECT_TRUE(loader.free());
}

TEST_F(LoaderTest, LoadingOverAnImageFreesItFirst)
{
    ASSERT_TRUE(loader.load_from_bytes(probe));
    ASSERT_TRUE(loader.load_from_bytes(probe));
    EXPECT_EQ(notes, (std::vector<std::uint32_t> {1, 0, 1}));
    EXPECT_EQ(loader.module_base(), probe_image_base) << "the first image's range was free again";
    EXPECT_EQ(machine.region_count(), 1u);
    EXPECT_FALSE(loader.load_from_bytes("MZ"));
    EXPECT_EQ(notes, (std::vector<std::uint32_t> {1, 0, 1, 0}));
    EXPECT_EQ(machine.region_count(), 0u);
}

TEST_F(LoaderTest, CopiesShareTheImageAndDestroyingOneLeavesItMapped)
{
    ASSERT_TRUE(loader.load_from_bytes(probe));
    {
        MemoryDllLoader copy(loader);
        EXPECT_EQ(copy.module_base(), loader.module_base());
        EXPECT_EQ(copy.get_export("Sum3"), loader.get_export("Sum3"));
    }
    EXPECT_EQ(machine.region_count(), 1u);
    EXPECT_EQ(loader.call_function_address(loader.get_export("Sum3"), {0, 0, 0}), 42u);
    EXPECT_TRUE(notes == std::vector<std::uint32_t> {1});
    // A copy whose image another instance freed finds nothing and frees nothing.
    MemoryDllLoader copy(loader);
    ASSERT_TRUE(loader.free());
    EXPECT_EQ(copy.get_export("Sum3"), 0u);
    EXPECT_FALSE(copy.free());
}

TEST_F(LoaderTest, ByteSetsAndTextsArePlacedOnceAndStay)
{
    EXPECT_EQ(loader.byte_set_address(""), 0u);
    EXPECT_EQ(loader.text_address(""), 0u);
    const std::string bytes("\x01\x00\x02.SHE", 6);
    const std::uint32_t at = loader.byte_set_address(bytes);
    ASSERT_NE(at, 0u);
    EXPECT_EQ(loader.byte_set_address(bytes), at);
    EXPECT_EQ(machine.read(at, 6), bytes);
    const std::uint32_t text = loader.text_address("口令");
    ASSERT_NE(text, 0u);
    EXPECT_NE(text, at);
    EXPECT_EQ(machine.read_text(text, 100), "口令");
    ASSERT_TRUE(loader.load_from_bytes(probe));
    ASSERT_TRUE(loader.free());
    EXPECT_EQ(machine.read(at, 6), bytes) << "placed data outlives images";
}

TEST(PlainDecimal, OnlyIntegersWrittenPlainlyAreOrdinals)
{
    struct Case {
        const char* text;
        bool plain;
        std::int64_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"7", true, 7},
        {"65535", true, 65535},
        {"-12", true, -12},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648LL},
        {"2147483648", false, 0},
        {"007", false, 0},
        {"+7", false, 0},
        {"-0", false, 0},
        {"-", false, 0},
        {"", false, 0},
        {"7a", false, 0},
        {"٣", false, 0},
        {"1e3", false, 0},
    };
    for (const Case& c : cases) {
        std::int64_t value = 0;
        EXPECT_EQ(shell::dll_loader::plain_decimal(c.text, value), c.plain) << c.text;
        if (c.plain) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace mm::test
