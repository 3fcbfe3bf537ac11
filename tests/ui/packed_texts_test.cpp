/*
 * Puts PackedTexts through tables of edits, copies and moves and compares the result with a plain
 * vector of strings that serves as the model. An edit case pairs a function that changes a fresh
 * store with the texts it must then hold; a handing case names a way to copy or move, with the
 * texts of both sides. Large cases take their sizes from the store's own constant. When the
 * address sanitizer is on, a last table makes stale or overlong reads and expects a report for
 * each.
 */
#include "ui/packed_texts.h"

#include "common/sanitizers.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace mm::ui {
namespace {

using Texts = std::vector<std::string>;

// Taken from the class, so that the cases built around this size move with it when it changes.
constexpr std::size_t mapped = PackedTexts::own_mapping_bytes;
// Texts whose end offsets alone outgrow a heap block.
constexpr std::size_t many = 2 * mapped / sizeof(std::size_t);

// Reads through size() and operator[], so each comparison of the result checks both. The strings
// are copies and stay valid when the store is edited later.
Texts contents(const PackedTexts& texts)
{
    Texts out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        out.emplace_back(texts[i]);
    return out;
}

// Adds behind what the store already holds and clears nothing; some cases call it twice to grow a
// store again.
void push_all(PackedTexts& texts, const Texts& from)
{
    for (const std::string& text : from)
        texts.push_back(text);
}

// Every byte value, the zero byte and line ends among them.
std::string all_bytes()
{
    std::string bytes;
    // The counter is an int because an eight-bit one would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

// The length is passed because a string made from the bare literal would stop at the zero byte. In
// UTF-8 it is 3 bytes for 甲, 1 zero and 3 for 乙, 7 in all.
const std::string zero_inside = std::string("甲\0乙", 7);
const std::string four_byte = "😀丙";

// The decimal numbers from 0, one text each.
Texts numbered(std::size_t count)
{
    // Text i spells i, so an offset that is wrong after an edit shows up as a wrong or cut number.
    Texts texts;
    for (std::size_t i = 0; i < count; ++i)
        texts.push_back(std::to_string(i));
    return texts;
}

// Texts of `each` bytes, together more than a heap block holds.
Texts blocks(std::size_t count, std::size_t each)
{
    Texts texts;
    // Neighbours get different letters, which tells them apart after an erase. The letters repeat
    // after 26 texts: text 26 is made of 'a' again.
    for (std::size_t i = 0; i < count; ++i)
        texts.push_back(std::string(each, static_cast<char>('a' + i % 26)));
    return texts;
}

// Works on its own copy and applies the indices one after another, each to what the earlier ones
// left, just as a row of erase calls on the store does. With {many / 2, 1, many - 3} two texts are
// gone before the third step, so many - 3 is then the last index.
Texts erased(Texts texts, std::initializer_list<std::size_t> indices)
{
    for (const std::size_t index : indices)
        texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(index));
    return texts;
}

// `act` receives an empty store, and `texts` is what the store must hold once it returns.
struct EditCase {
    const char* name;
    std::function<void(PackedTexts&)> act;
    Texts texts;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case;
// without it the output would be a dump of the object's bytes.
void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

class PackedTextsEdits : public ::testing::TestWithParam<EditCase> { };

TEST_P(PackedTextsEdits, HoldWhatWasWritten)
{
    PackedTexts texts;
    GetParam().act(texts);
    EXPECT_EQ(texts.size(), GetParam().texts.size());
    EXPECT_EQ(texts.empty(), GetParam().texts.empty());
    EXPECT_EQ(contents(texts), GetParam().texts);
}

// In splice the arguments are the text's index, a byte offset in it, the number of bytes to remove
// and the bytes to put there: (1, 1, 1, "甲乙") turns "def" into "d甲乙f". An offset equal to the
// text's length appends, as (0, 4, 0, ">") does to "<abc". Erasing shifts later indices down:
// after erase(4) and erase(0) on five texts, erase(1) hits the empty text that began at index 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackedTextsEdits,
    ::testing::Values(
        EditCase {"NothingWritten", [](PackedTexts&) {}, {}},
        EditCase {"EmptyTextsKeepTheirPlaces", [](PackedTexts& s) { push_all(s, {"", "a", "", ""}); }, {"", "a", "", ""}},
        EditCase {"OnlyEmptyTextsThenOneErased", [](PackedTexts& s) { push_all(s, {"", "", ""}); s.erase(1); }, {"", ""}},
        EditCase {"ZeroBytesAndMultiByteCharacters", [](PackedTexts& s) { push_all(s, {all_bytes(), zero_inside, four_byte, std::string(1, '\0')}); }, {all_bytes(), zero_inside, four_byte, std::string(1, '\0')}},
        EditCase {"ErasedLastFirstAndMiddle", [](PackedTexts& s) { push_all(s, {"a", "乙乙", "", "ccc", "d"}); s.erase(4); s.erase(0); s.erase(1); }, {"乙乙", "ccc"}},
        EditCase {"ErasedToNothingAndWrittenAgain", [](PackedTexts& s) { push_all(s, {"a", "b"}); s.erase(0); s.erase(0); s.push_back("新"); }, {"新"}},
        EditCase {"ClearedAndWrittenAgain", [](PackedTexts& s) { push_all(s, {"a", "b"}); s.clear(); s.push_back(""); }, {""}},
        EditCase {"SpliceGrowsAMiddleText", [](PackedTexts& s) { push_all(s, {"abc", "def", "ghi"}); s.splice(1, 1, 1, "甲乙"); }, {"abc", "d甲乙f", "ghi"}},
        EditCase {"SpliceEmptiesAMiddleText", [](PackedTexts& s) { push_all(s, {"abc", "def", "ghi"}); s.splice(1, 0, 3, ""); }, {"abc", "", "ghi"}},
        EditCase {"SpliceAtATextsStartAndEnd", [](PackedTexts& s) { push_all(s, {"abc", "x"}); s.splice(0, 0, 0, "<"); s.splice(0, 4, 0, ">"); }, {"<abc>", "x"}},
        EditCase {"SpliceIntoAnEmptyText", [](PackedTexts& s) { push_all(s, {"", ""}); s.splice(0, 0, 0, zero_inside); s.splice(1, 0, 0, "z"); }, {zero_inside, "z"}},
        EditCase {"SpliceWritesZeroBytes", [](PackedTexts& s) { push_all(s, {"ab", "c"}); s.splice(0, 1, 0, std::string(3, '\0')); }, {std::string("a\0\0\0b", 5), "c"}},
        EditCase {"TextsAroundTheMappingSize",
                  [](PackedTexts& s) { push_all(s, {std::string(mapped - 1, 'a'), std::string(mapped, 'b'), std::string(mapped + 1, 'c')}); },
                  {std::string(mapped - 1, 'a'), std::string(mapped, 'b'), std::string(mapped + 1, 'c')}},
        EditCase {"ManyShortTextsErasedInTheMiddle",
                  [](PackedTexts& s) { push_all(s, numbered(many)); s.erase(many / 2); s.erase(1); s.erase(many - 3); },
                  erased(numbered(many), {many / 2, 1, many - 3})},
        EditCase {"TextsOfManySplicedInTheMiddleAndAtTheEnd",
                  [](PackedTexts& s) { push_all(s, numbered(many)); s.splice(10, 1, 0, "甲"); s.splice(many - 1, 0, 2, ""); },
                  [] {
                      // Builds the expected texts by editing the vector: text 10 is "10", so an
                      // insert at offset 1 gives "1甲0", and the last number loses its first two
                      // digits.
                      Texts texts = numbered(many);
                      texts[10] = "1甲0";
                      texts.back().erase(0, 2);
                      return texts;
                  }()},
        EditCase {"LastTextSplicedPastTheMappingAndBack",
                  [](PackedTexts& s) {
                      push_all(s, {"head", "尾"});
                      const std::string piece(60000, 'p');
                      // 尾 takes 3 bytes, so size() - 3 is the offset just before it, and each
                      // piece goes in front of it. The size is read again in each round because
                      // the splice has changed it.
                      while (s[1].size() < 2 * mapped)
                          s.splice(1, s[1].size() - 3, 0, piece);
                      // Removes all the bytes before 尾 in one step and puts 短 in their place,
                      // which takes the text from at least twice the mapping size down to 6 bytes.
                      s.splice(1, 0, s[1].size() - 3, "短");
                  },
                  {"head", "短尾"}},
        EditCase {"MiddleTextSplicedPastTheMapping",
                  [](PackedTexts& s) { push_all(s, {"a", "b", "c"}); s.splice(1, 1, 0, std::string(3 * mapped, 'm')); s.push_back("d"); },
                  {"a", "b" + std::string(3 * mapped, 'm'), "c", "d"}},
        EditCase {"TextAddedFromTheStoreWhileItMovesIntoAMapping",
                  [](PackedTexts& s) {
                      // The text is read from the buffer that grows under it, on the heap and
                      // then in its own mapping.
                      s.push_back(std::string(mapped / 4, 'x') + "尾");
                      // Each text is a quarter of the mapping size plus 3 bytes, so the fourth one
                      // takes the total past that size. With the first push this makes 7 equal
                      // texts.
                      for (int i = 0; i < 6; ++i)
                          s.push_back(s[s.size() - 1]);
                      // The text begins with mapped / 4 letters, so this offset is that of the
                      // last x, and the piece added is "x尾".
                      s.push_back(s[0].substr(mapped / 4 - 1));
                  },
                  [] {
                      Texts texts(7, std::string(mapped / 4, 'x') + "尾");
                      texts.push_back("x尾");
                      return texts;
                  }()},
        EditCase {"ErasedBelowTheMappingAndGrownAgain",
                  [](PackedTexts& s) {
                      // 40 texts of a sixteenth each come to two and a half times the mapping
                      // size.
                      push_all(s, blocks(40, mapped / 16));
                      // Erasing index 1 until two texts are left keeps the first, of 'a', and the
                      // last, of 'n' (39 % 26 is 13).
                      while (s.size() > 2)
                          s.erase(1);
                      push_all(s, blocks(40, mapped / 16));
                  },
                  [] {
                      Texts texts = blocks(40, mapped / 16);
                      // The same result in one step on the vector: all between the first and the
                      // last text goes.
                      texts.erase(texts.begin() + 1, texts.end() - 1);
                      const Texts again = blocks(40, mapped / 16);
                      texts.insert(texts.end(), again.begin(), again.end());
                      return texts;
                  }()},
        EditCase {"ClearedAfterTheMappingAndWrittenAgain",
                  [](PackedTexts& s) { push_all(s, numbered(many)); push_all(s, blocks(3, mapped)); s.clear(); push_all(s, {"a", ""}); },
                  {"a", ""}}),
    test::CaseName());

// How a store is handed on.
enum class Handing { CopyConstructed,
                     CopyAssigned,
                     MoveConstructed,
                     MoveAssigned };

// The cases that construct a store leave `target` empty, as no store exists before the handing.
struct HandingCase {
    const char* name;
    Handing how;
    Texts source;
    Texts target;  // what the assigned-to store held before
};

void PrintTo(const HandingCase& c, std::ostream* os)
{
    *os << c.name;
}

class PackedTextsHanding : public ::testing::TestWithParam<HandingCase> { };

// The store handed on holds the source's texts, and each store goes on by itself: writing one
// leaves the other as it was.
TEST_P(PackedTextsHanding, HoldsTheSourcesTextsAndGoesOnAlone)
{
    const HandingCase& c = GetParam();
    PackedTexts source;
    push_all(source, c.source);
    // Starts without a store, so that the constructing cases can build it in place from the
    // source. The assigning cases need one that already holds texts, and get it here first.
    std::optional<PackedTexts> handed;
    if (c.how == Handing::CopyAssigned || c.how == Handing::MoveAssigned) {
        handed.emplace();
        push_all(*handed, c.target);
    }
    const bool copied = c.how == Handing::CopyConstructed || c.how == Handing::CopyAssigned;
    switch (c.how) {
    case Handing::CopyConstructed: handed.emplace(source); break;
    case Handing::CopyAssigned: *handed = source; break;
    case Handing::MoveConstructed: handed.emplace(std::move(source)); break;
    case Handing::MoveAssigned: *handed = std::move(source); break;
    }
    PackedTexts& target = *handed;
    EXPECT_EQ(contents(target), c.source);
    // The source is read after the move on purpose: the store promises to be empty then, which is
    // more than the unspecified state that standard library types usually leave.
    EXPECT_EQ(contents(source), copied ? c.source : Texts {}) << "a moved store is left empty";

    // Both stores are written before either is compared, so bytes shared between them would show
    // in one of the two checks. For a moved source this also proves that it can be filled again.
    target.push_back("后");
    source.push_back("前");
    Texts target_after = c.source;
    target_after.push_back("后");
    Texts source_after = copied ? c.source : Texts {};
    source_after.push_back("前");
    EXPECT_EQ(contents(target), target_after);
    EXPECT_EQ(contents(source), source_after);
}

const Texts small_texts {"a", "", "乙"};

// The assignments go both ways between small and large stores, so the target has to give up a
// buffer of one kind and take over contents of the other. numbered(many) is large through its
// count of texts, blocks(3, mapped) through its bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackedTextsHanding,
    ::testing::Values(
        HandingCase {"EmptyCopied", Handing::CopyConstructed, {}, {}},
        HandingCase {"SmallCopied", Handing::CopyConstructed, small_texts, {}},
        HandingCase {"MappedCopied", Handing::CopyConstructed, numbered(many), {}},
        HandingCase {"SmallCopiedOverMapped", Handing::CopyAssigned, small_texts, blocks(3, mapped)},
        HandingCase {"MappedCopiedOverSmall", Handing::CopyAssigned, numbered(many), small_texts},
        HandingCase {"EmptyCopiedOverMapped", Handing::CopyAssigned, {}, numbered(many)},
        HandingCase {"SmallMoved", Handing::MoveConstructed, small_texts, {}},
        HandingCase {"MappedMoved", Handing::MoveConstructed, blocks(3, mapped), {}},
        HandingCase {"MappedMovedOverSmall", Handing::MoveAssigned, blocks(3, mapped), small_texts},
        HandingCase {"SmallMovedOverMapped", Handing::MoveAssigned, small_texts, numbered(many)}),
    test::CaseName());

// A store that once held more than a heap block, copied after most of it was erased: the copy
// takes only what is left, and both give their buffers back.
TEST(PackedTextsHandingAfterErasing, CopyOfAShrunkStoreHoldsWhatIsLeft)
{
    PackedTexts source;
    push_all(source, blocks(3, mapped));
    // Of the texts of a, b and c, the two erases at index 0 leave the one of c, and the splice
    // cuts it after its second byte, which gives "cc".
    source.erase(0);
    source.erase(0);
    source.splice(0, 2, mapped - 2, "");
    const PackedTexts copy(source);
    EXPECT_EQ(contents(copy), Texts {"cc"});
    EXPECT_EQ(contents(source), Texts {"cc"});
}

TEST(PackedTextsHandingToItself, SelfAssignmentKeepsTheTexts)
{
    PackedTexts texts;
    push_all(texts, numbered(many));
    // A second name for the same store, so both assignments below have one object on each side.
    PackedTexts& same = texts;
    texts = same;
    EXPECT_EQ(contents(texts), numbered(many));
    // Here a self-move has to keep the texts, although a move from another store empties its
    // source.
    texts = std::move(same);
    EXPECT_EQ(contents(texts), numbered(many));
}

#if MM_ADDRESS_SANITIZER
// The sanitizer sees the buffers: a view used after a change that moved or shortened the buffer,
// and a read past the last text, are reported.
struct MisuseCase {
    // `report` is a pattern that must be found in what the dying process writes to its error
    // stream.
    const char* name;
    std::function<void()> misuse;
    const char* report;
};

void PrintTo(const MisuseCase& c, std::ostream* os)
{
    *os << c.name;
}

void read_first_byte(std::string_view view)
{
    // The volatile access forces the load. A plain read with an unused result could be optimized
    // away, and the sanitizer would then have nothing to report.
    static_cast<void>(*static_cast<const volatile char*>(view.data()));
}

class PackedTextsUnderTheSanitizer : public ::testing::TestWithParam<MisuseCase> { };

TEST_P(PackedTextsUnderTheSanitizer, MisuseIsReported)
{
    // The misuse runs in a child process, so the sanitizer can end that one while the other tests
    // go on.
    EXPECT_DEATH(GetParam().misuse(), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackedTextsUnderTheSanitizer,
    ::testing::Values(
        MisuseCase {"ViewKeptWhileALargeBufferMoved", [] {
                        PackedTexts texts;
                        push_all(texts, blocks(2, mapped));
                        const std::string_view view = texts[0];
                        // Four more blocks make the store outgrow the buffer that `view` points
                        // into, so the read goes to freed memory.
                        push_all(texts, blocks(4, mapped));
                        read_first_byte(view);
                    },
                    "heap-use-after-free"},
        MisuseCase {"ReadPastTheLastText", [] {
                        PackedTexts texts;
                        texts.push_back("abc");
                        // substr(3) of a 3-byte text is allowed and empty, but its data pointer is
                        // one past the last byte. That byte still lies inside the allocation,
                        // hence the report of a container overflow and not of a heap overflow.
                        read_first_byte(texts[0].substr(3));
                    },
                    "container-overflow"},
        MisuseCase {"ViewOfAnErasedText", [] {
                        PackedTexts texts;
                        push_all(texts, {"ab", "cd"});
                        const std::string_view view = texts[1];
                        // "cd" was last, so the store now ends after the 2 bytes of "ab", and the
                        // view starts right behind that end.
                        texts.erase(1);
                        read_first_byte(view);
                    },
                    "container-overflow"},
        MisuseCase {"ViewOfATextShortenedBySplice", [] {
                        PackedTexts texts;
                        push_all(texts, {"ab", "cdef"});
                        const std::string_view view = texts[1];
                        texts.splice(1, 1, 3, "");
                        // The splice leaves "c", 3 bytes in the whole store. The first byte of the
                        // view is still in use, so the read starts at its third, which was byte 4
                        // of the store.
                        read_first_byte(view.substr(2));
                    },
                    "container-overflow"}),
    test::CaseName());
#endif

}  // namespace
}  // namespace mm::ui
