#include "shell/yaml_check.h"

#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <yaml.h>

namespace mm::shell {

namespace {

// Line `line` (1-based) of the text without its line end. A parser that stops at the very end
// names the line after the last one: the last line is meant.
YamlProblem problem_at(std::string_view text, int line)
{
    std::size_t start = 0;
    int at = 1;
    while (at < line) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos || end + 1 >= text.size())
            break;
        start = end + 1;
        ++at;
    }
    std::string_view rest = text.substr(start);
    rest = rest.substr(0, rest.find('\n'));
    if (rest.ends_with('\r'))
        rest.remove_suffix(1);
    return {at, std::string(rest)};
}

// ---- The texts that the YAML 1.1 types accept, as a loader of the plug-in's family reads them ----

constexpr std::string_view decimal_digits = "0123456789";
constexpr std::string_view octal_digits = "01234567";
constexpr std::string_view binary_digits = "01";
constexpr std::string_view hex_digits = "0123456789abcdefABCDEF";

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Every character is one of `digits` or '_', and at least one is a digit.
bool digits_and_underscores(std::string_view text, std::string_view digits)
{
    bool digit = false;
    for (char c : text) {
        if (c == '_')
            continue;
        if (digits.find(c) == std::string_view::npos)
            return false;
        digit = true;
    }
    return digit;
}

std::string_view without_sign(std::string_view text)
{
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    return text;
}

// One or more ":" followed by a base-60 digit ([0-5]?[0-9]).
bool base60_places(std::string_view text)
{
    if (text.empty())
        return false;
    while (!text.empty()) {
        if (text[0] != ':')
            return false;
        text.remove_prefix(1);
        std::size_t digits = 0;
        while (digits < 2 && digits < text.size() && is_digit(text[digits]))
            ++digits;
        if (digits == 0 || (digits == 2 && text[0] > '5'))
            return false;
        text.remove_prefix(digits);
    }
    return true;
}

// [-+]? then 0b binary, 0x hexadecimal, 0 octal, decimal, or decimal with base-60 places.
bool int_text(std::string_view text)
{
    const std::string_view number = without_sign(text);
    if (number.starts_with("0b"))
        return digits_and_underscores(number.substr(2), binary_digits);
    if (number.starts_with("0x"))
        return digits_and_underscores(number.substr(2), hex_digits);
    if (number == "0")
        return true;
    if (number.starts_with('0'))
        return digits_and_underscores(number.substr(1), octal_digits);
    if (number.empty() || !is_digit(number[0]))
        return false;
    const std::size_t colon = number.find(':');
    return digits_and_underscores(number.substr(0, colon), decimal_digits) && (colon == std::string_view::npos || base60_places(number.substr(colon)));
}

// [-+]? then digits with an optional fraction and exponent, base-60 places with a fraction, or
// infinity; or not a number.
bool float_text(std::string_view text)
{
    if (text == ".nan" || text == ".NaN" || text == ".NAN")
        return true;
    const std::string_view number = without_sign(text);
    if (number == ".inf" || number == ".Inf" || number == ".INF")
        return true;
    auto digits_or_nothing = [](std::string_view part) { return part.find_first_not_of("0123456789_") == std::string_view::npos; };
    if (const std::size_t colon = number.find(':'); colon != std::string_view::npos) {
        const std::size_t dot = number.find('.', colon);
        return dot != std::string_view::npos && is_digit(number[0]) && digits_and_underscores(number.substr(0, colon), decimal_digits)
            && base60_places(number.substr(colon, dot - colon)) && digits_or_nothing(number.substr(dot + 1));
    }
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    if (e != std::string_view::npos) {
        const std::string_view exponent = without_sign(number.substr(e + 1));
        if (exponent.empty() || exponent.find_first_not_of(decimal_digits) != std::string_view::npos)
            return false;
    }
    const std::size_t dot = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : mantissa.substr(dot + 1);
    const bool digit = whole.find_first_of(decimal_digits) != std::string_view::npos || fraction.find_first_of(decimal_digits) != std::string_view::npos;
    return digit && digits_or_nothing(whole) && digits_or_nothing(fraction);
}

// The plain texts read as booleans (the loader reads no "y" or "n" as one).
constexpr std::array<std::string_view, 18> bool_texts = {
    "yes",
    "Yes",
    "YES",
    "no",
    "No",
    "NO",
    "true",
    "True",
    "TRUE",
    "false",
    "False",
    "FALSE",
    "on",
    "On",
    "ON",
    "off",
    "Off",
    "OFF",
};

constexpr std::array<std::string_view, 5> null_texts = {"", "~", "null", "Null", "NULL"};

template <std::size_t N>
bool one_of(std::string_view text, const std::array<std::string_view, N>& texts)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool bool_text(std::string_view text)
{
    return one_of(text, bool_texts);
}

bool null_text(std::string_view text)
{
    return one_of(text, null_texts);
}

bool any_text(std::string_view)
{
    return true;
}

// Base64: its letters, digits, "+" and "/", at most two "=" at the end, a multiple of four in
// all; blanks and line breaks between them.
bool base64_text(std::string_view text)
{
    std::size_t count = 0;
    std::size_t padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        ++count;
        if (c == '=') {
            ++padding;
            continue;
        }
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (padding > 0 || !(letter || is_digit(c) || c == '+' || c == '/'))
            return false;
    }
    return count % 4 == 0 && padding <= 2;
}

// Reads a text from the front, one expected piece at a time.
class Cursor {
public:
    explicit Cursor(std::string_view text)
        : m_rest(text)
    {
    }

    // From `least` to `most` decimal digits, as many as there are.
    bool digits(std::size_t least, std::size_t most)
    {
        std::size_t n = 0;
        while (n < most && n < m_rest.size() && is_digit(m_rest[n]))
            ++n;
        m_rest.remove_prefix(n);
        return n >= least;
    }
    bool take(char c)
    {
        if (!m_rest.starts_with(c))
            return false;
        m_rest.remove_prefix(1);
        return true;
    }
    // Blanks and tabs; whether there was one.
    bool blanks()
    {
        const std::size_t n = std::min(m_rest.find_first_not_of(" \t"), m_rest.size());
        m_rest.remove_prefix(n);
        return n > 0;
    }
    bool at_end() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

// A date (yyyy-mm-dd), or a date and time with an optional fraction and time zone.
bool timestamp_text(std::string_view text)
{
    Cursor date(text);
    if (date.digits(4, 4) && date.take('-') && date.digits(2, 2) && date.take('-') && date.digits(2, 2) && date.at_end())
        return true;
    Cursor at(text);
    if (!(at.digits(4, 4) && at.take('-') && at.digits(1, 2) && at.take('-') && at.digits(1, 2)))
        return false;
    if (!(at.take('T') || at.take('t') || at.blanks()))
        return false;
    if (!(at.digits(1, 2) && at.take(':') && at.digits(2, 2) && at.take(':') && at.digits(2, 2)))
        return false;
    if (at.take('.'))
        at.digits(0, std::string_view::npos);
    at.blanks();
    if (at.at_end())
        return true;
    if (at.take('Z'))
        return at.at_end();
    if (!((at.take('-') || at.take('+')) && at.digits(1, 2)))
        return false;
    if (at.take(':') && !at.digits(2, 2))
        return false;
    return at.at_end();
}

// "0" or a decimal integer without sign "+", leading zero or "_": read back as itself.
bool canonical_int_text(std::string_view text)
{
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of(decimal_digits) != std::string_view::npos)
        return false;
    return text == "0" || digits[0] != '0';
}

// A number with up to seven digits before the point and eight after it, no leading or trailing
// zero and no exponent, from 0.1 up: written back by a loader as it is spelt ("1.5", "0.0").
bool canonical_float_text(std::string_view text)
{
    const std::string_view number = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t dot = number.find('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view whole = number.substr(0, dot);
    const std::string_view fraction = number.substr(dot + 1);
    auto all_digits = [](std::string_view part) { return !part.empty() && part.find_first_not_of(decimal_digits) == std::string_view::npos; };
    if (!all_digits(whole) || whole.size() > 7 || (whole.size() > 1 && whole[0] == '0'))
        return false;
    if (!all_digits(fraction) || fraction.size() > 8)
        return false;
    if (fraction == "0")
        return true;
    return fraction.back() != '0' && (whole != "0" || fraction[0] != '0');
}

// Whether a plain scalar without a tag is read as text spelt as it is. YAML 1.1 reads some plain
// texts as booleans, nulls, numbers, dates or the merge key, and a loader gives such a key back in
// its own spelling: "yes" as "true", "010" as "8", "~" as no key at all.
bool plain_reads_as_itself(std::string_view text)
{
    if (bool_text(text) || null_text(text) || text == "<<" || timestamp_text(text))
        return false;
    if (int_text(text))
        return canonical_int_text(text);
    if (float_text(text))
        return canonical_float_text(text);
    return true;
}

enum class NodeKind { Scalar,
                      Sequence,
                      Mapping };

// A YAML 1.1 type that a loader of the plug-in's family builds, by the end of its tag: the kind of
// node it applies to and, for a scalar, the texts it reads.
struct StandardTag {
    std::string_view suffix;
    NodeKind kind;
    bool (*reads)(std::string_view text);
    bool pairs;  // a sequence of one-pair mappings
};

constexpr std::string_view yaml_tag_prefix = "tag:yaml.org,2002:";
constexpr std::string_view str_tag = "tag:yaml.org,2002:str";
constexpr std::string_view non_specific_tag = "!";

// clang-format off
constexpr std::array<StandardTag, 12> standard_tags = {{
    {"str", NodeKind::Scalar, any_text, false},
    {"int", NodeKind::Scalar, int_text, false},
    {"float", NodeKind::Scalar, float_text, false},
    {"bool", NodeKind::Scalar, bool_text, false},
    {"null", NodeKind::Scalar, null_text, false},
    {"binary", NodeKind::Scalar, base64_text, false},
    {"timestamp", NodeKind::Scalar, timestamp_text, false},
    {"seq", NodeKind::Sequence, nullptr, false},
    {"omap", NodeKind::Sequence, nullptr, true},
    {"pairs", NodeKind::Sequence, nullptr, true},
    {"map", NodeKind::Mapping, nullptr, false},
    {"set", NodeKind::Mapping, nullptr, false},
}};
// clang-format on

std::string_view text_of(const yaml_char_t* text)
{
    return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

// Whether the node's tag is none, the non-specific "!", or a YAML 1.1 type that fits the node;
// `pairs` tells whether its entries must be one-pair mappings.
bool tag_fits(const yaml_char_t* tag_text, NodeKind kind, std::string_view value, bool& pairs)
{
    pairs = false;
    const std::string_view tag = text_of(tag_text);
    if (!tag_text || tag == non_specific_tag)
        return true;
    if (!tag.starts_with(yaml_tag_prefix))
        return false;
    const std::string_view suffix = tag.substr(yaml_tag_prefix.size());
    for (const StandardTag& row : standard_tags) {
        if (row.suffix == suffix) {
            pairs = row.pairs;
            return row.kind == kind && (!row.reads || row.reads(value));
        }
    }
    return false;
}

// ---- The loader's checks on libyaml's events ----

// A collection whose end has not come yet.
struct OpenNode {
    NodeKind kind;
    std::string anchor;
    yaml_mark_t start;
    std::size_t children = 0;
    bool pairs = false;  // entries must be one-pair mappings
    bool one_pair = false;  // an entry of such a sequence
};

// Collections open at once, at most: the forms write three levels, and a text of brackets alone
// would otherwise cost libyaml and this check memory in proportion to its length.
constexpr std::size_t max_depth = 1000;

// Follows the events of a text as a loader builds its nodes, and finds where it would stop.
class LoaderCheck {
public:
    explicit LoaderCheck(std::string_view name)
        : m_name(name)
    {
    }

    // Where the event shows that the text does not load, or nothing.
    std::optional<yaml_mark_t> problem_in(const yaml_event_t& event)
    {
        switch (event.type) {
        case YAML_DOCUMENT_START_EVENT:
            if (++m_documents > 1)
                return event.start_mark;
            return std::nullopt;
        case YAML_STREAM_END_EVENT:
            if (m_documents == 0)
                return event.start_mark;
            return std::nullopt;
        case YAML_ALIAS_EVENT: {
            const auto anchor = m_anchors.find(std::string(text_of(event.data.alias.anchor)));
            bool one_pair = false;
            if (anchor == m_anchors.end() || !placed_well(anchor->second, event, one_pair))
                return event.start_mark;
            return std::nullopt;
        }
        case YAML_SCALAR_EVENT: {
            const auto& scalar = event.data.scalar;
            const std::string_view value(reinterpret_cast<const char*>(scalar.value), scalar.length);
            bool pairs = false;
            bool one_pair = false;
            if (!tag_fits(scalar.tag, NodeKind::Scalar, value, pairs) || !placed_well(NodeKind::Scalar, event, one_pair))
                return event.start_mark;
            if (scalar.anchor)
                m_anchors[std::string(text_of(scalar.anchor))] = NodeKind::Scalar;
            return std::nullopt;
        }
        case YAML_SEQUENCE_START_EVENT:
            return open(NodeKind::Sequence, event, event.data.sequence_start.tag, event.data.sequence_start.anchor);
        case YAML_MAPPING_START_EVENT:
            return open(NodeKind::Mapping, event, event.data.mapping_start.tag, event.data.mapping_start.anchor);
        case YAML_SEQUENCE_END_EVENT:
        case YAML_MAPPING_END_EVENT:
            return close(event);
        default:
            return std::nullopt;
        }
    }

private:
    std::optional<yaml_mark_t> open(NodeKind kind, const yaml_event_t& event, const yaml_char_t* tag, const yaml_char_t* anchor)
    {
        OpenNode node {kind, std::string(text_of(anchor)), event.start_mark};
        if (!tag_fits(tag, kind, {}, node.pairs) || !placed_well(kind, event, node.one_pair) || m_open.size() >= max_depth)
            return event.start_mark;
        m_open.push_back(std::move(node));
        return std::nullopt;
    }

    std::optional<yaml_mark_t> close(const yaml_event_t& event)
    {
        if (m_open.empty())
            return std::nullopt;
        OpenNode node = std::move(m_open.back());
        m_open.pop_back();
        // An entry of !!omap or !!pairs holds one pair; the root holds the name at least.
        if ((node.one_pair && node.children != 2) || (m_open.empty() && node.children == 0))
            return m_open.empty() ? event.start_mark : node.start;
        if (!node.anchor.empty())
            m_anchors[node.anchor] = node.kind;
        return std::nullopt;
    }

    // Whether a node may stand where it starts: the root is a mapping, every key a scalar, the
    // root's first key the name, every entry of !!omap or !!pairs a mapping (then `one_pair`).
    bool placed_well(NodeKind kind, const yaml_event_t& event, bool& one_pair)
    {
        if (m_open.empty())
            return kind == NodeKind::Mapping;
        OpenNode& parent = m_open.back();
        const std::size_t index = parent.children++;
        if (parent.pairs) {
            one_pair = true;
            return kind == NodeKind::Mapping;
        }
        if (parent.kind != NodeKind::Mapping || index % 2 != 0)
            return true;
        if (kind != NodeKind::Scalar)
            return false;
        return m_open.size() > 1 || index > 0 || is_the_name(event);
    }

    // Whether the key is read back as the name: the same text, as text.
    bool is_the_name(const yaml_event_t& event) const
    {
        if (event.type != YAML_SCALAR_EVENT)
            return false;
        const auto& scalar = event.data.scalar;
        const std::string_view value(reinterpret_cast<const char*>(scalar.value), scalar.length);
        if (value != m_name)
            return false;
        if (scalar.tag)
            return text_of(scalar.tag) == str_tag || text_of(scalar.tag) == non_specific_tag;
        return scalar.style != YAML_PLAIN_SCALAR_STYLE || plain_reads_as_itself(value);
    }

    std::string_view m_name;
    int m_documents = 0;
    std::vector<OpenNode> m_open;
    // Anchors of finished nodes: an alias may name only these.
    std::unordered_map<std::string, NodeKind> m_anchors;
};

// libyaml's parser over a text and its last event, both released on every path. An allocation that
// fails inside libyaml throws std::bad_alloc, as one in the program does.
class YamlEvents {
public:
    explicit YamlEvents(std::string_view text)
    {
        if (yaml_parser_initialize(&m_parser) == 0)
            throw std::bad_alloc();
        // libyaml asserts a non-null input, which an empty view may not have.
        static constexpr unsigned char nothing = 0;
        const unsigned char* input = text.empty() ? &nothing : reinterpret_cast<const unsigned char*>(text.data());
        yaml_parser_set_input_string(&m_parser, input, text.size());
        yaml_parser_set_encoding(&m_parser, YAML_UTF8_ENCODING);
    }
    ~YamlEvents()
    {
        release();
        yaml_parser_delete(&m_parser);
    }
    YamlEvents(const YamlEvents&) = delete;
    YamlEvents& operator=(const YamlEvents&) = delete;

    // The next event, or nothing when the text does not parse there.
    const yaml_event_t* next()
    {
        release();
        if (yaml_parser_parse(&m_parser, &m_event) == 0) {
            if (m_parser.error == YAML_MEMORY_ERROR)
                throw std::bad_alloc();
            return nullptr;
        }
        m_has_event = true;
        return &m_event;
    }

    const yaml_parser_t& parser() const { return m_parser; }

private:
    void release()
    {
        if (m_has_event)
            yaml_event_delete(&m_event);
        m_has_event = false;
    }

    yaml_parser_t m_parser {};
    yaml_event_t m_event {};
    bool m_has_event = false;
};

// The 1-based line, counted at LF, that holds the start of libyaml's 0-based line `yaml_line`:
// libyaml also ends a line at a lone CR, NEL, LS and PS.
int text_line(std::string_view text, std::size_t yaml_line)
{
    constexpr std::string_view nel = "\xC2\x85";
    constexpr std::string_view ls = "\xE2\x80\xA8";
    constexpr std::string_view ps = "\xE2\x80\xA9";
    int line = 1;
    std::size_t breaks = 0;
    std::size_t at = 0;
    while (breaks < yaml_line && at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (rest[0] == '\n' || rest.starts_with("\r\n")) {
            at += rest[0] == '\n' ? 1 : 2;
            ++line;
        } else if (rest[0] == '\r') {
            at += 1;
        } else if (rest.starts_with(nel)) {
            at += nel.size();
        } else if (rest.starts_with(ls) || rest.starts_with(ps)) {
            at += ls.size();
        } else {
            const std::size_t next = rest.find_first_of("\r\n\xC2\xE2");
            at = next == std::string_view::npos || next == 0 ? at + 1 : at + next;
            continue;
        }
        ++breaks;
    }
    return line;
}

// The 1-based line, counted at LF, of the byte at `offset`.
int line_of_offset(std::string_view text, std::size_t offset)
{
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// Whether the mark is at the end of the text: libyaml counts characters, not bytes.
bool at_the_end(std::string_view text, const yaml_mark_t& mark)
{
    const auto characters = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    return mark.index >= characters;
}

// Where libyaml stopped: a reader error (bytes that are not UTF-8, or characters YAML does not
// allow) names a byte, the others a position. A stop at the very end because something was left
// open (a quote, a bracket) names the line where that began.
int stop_line(std::string_view text, const yaml_parser_t& parser)
{
    if (parser.error == YAML_READER_ERROR)
        return line_of_offset(text, parser.problem_offset);
    if (parser.context && at_the_end(text, parser.problem_mark))
        return text_line(text, parser.context_mark.line);
    return text_line(text, parser.problem_mark.line);
}

}  // namespace

std::optional<YamlProblem> yaml_problem(std::string_view text, std::string_view name)
{
    YamlEvents events(text);
    LoaderCheck check(name);
    while (true) {
        const yaml_event_t* event = events.next();
        if (!event)
            return problem_at(text, stop_line(text, events.parser()));
        if (const std::optional<yaml_mark_t> problem = check.problem_in(*event))
            return problem_at(text, text_line(text, problem->line));
        if (event->type == YAML_STREAM_END_EVENT)
            return std::nullopt;
    }
}

}  // namespace mm::shell
