// Any bytes decoded from a character set a page may name (one of a list, or any name), and any text
// encoded as GBK: decoded text is always valid UTF-8 with at most one replacement per byte, and
// what the GBK encoder writes always decodes as GBK.

#include "common/encoding.h"
#include "harness/fuzz_check.h"
#include "harness/fuzz_input.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 12> charsets = {
    "GBK",
    "gb2312",
    "utf-8",
    "windows-1252",
    "UTF-16LE",
    "UTF-16",
    "UTF-7",
    "ISO-2022-JP",
    "BIG5",
    "EUC-JP",
    "SHIFT_JIS",
    "GB18030",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace common = mm::common;
    using mm::fuzz::check;

    mm::fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.byte();
    const std::string named = input.short_text();
    const std::string bytes(input.rest());
    const std::string_view charset = choice < charsets.size() ? charsets[choice] : std::string_view(named);

    const std::optional<common::DecodedText> decoded = common::decode_charset(bytes, charset);
    if (decoded) {
        check(common::is_utf8(decoded->text), "decoded text is not UTF-8", charset);
        check(decoded->undecoded_bytes <= bytes.size(), "more replacements than bytes", charset);
    }

    const std::string valid = common::valid_utf8(bytes);
    check(common::is_utf8(valid), "valid_utf8 gave bytes that are not UTF-8");
    check(!common::is_utf8(bytes) || valid == bytes, "valid_utf8 changed valid text");

    for (const std::string& text : {bytes, valid}) {
        const std::optional<common::DecodedText> round = common::decode_charset(common::gbk_bytes(text), "GBK");
        check(round && round->undecoded_bytes == 0, "GBK bytes that do not decode as GBK");
    }
    return 0;
}
