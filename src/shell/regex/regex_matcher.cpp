#include "shell/regex/regex_matcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <memory>

#include "common/encoding.h"
#include "common/text.h"

namespace mm::shell::regex {

namespace {

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct MatchContextDeleter {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

using common::utf8_char_length;

struct Run {
    std::size_t begin;
    std::size_t end;
};

// The subject's stretches of well-formed UTF-8 between runs of bytes that are not, found in one
// pass. A valid subject is one run.
std::vector<Run> utf8_runs(std::string_view text)
{
    std::vector<Run> runs;
    std::size_t begin = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t length = utf8_char_length(text, at); length > 0) {
            at += length;
            continue;
        }
        runs.push_back({begin, at});
        while (at < text.size() && utf8_char_length(text, at) == 0)
            ++at;
        begin = at;
    }
    runs.push_back({begin, text.size()});
    return runs;
}

// Steps left to the whole operation; PCRE2 calls in before every pattern item it tries.
int count_step(pcre2_callout_block*, void* data)
{
    auto* steps_left = static_cast<std::size_t*>(data);
    if (*steps_left == 0)
        return PCRE2_ERROR_CALLOUT;
    --*steps_left;
    return 0;
}

// Line anchors of the multiline mode. A line ends at LF, at CR and at CR LF, which is one break:
// ^ matches at the start and after a break, $ at the end and before one, neither between the CR and
// the LF of a pair. PCRE2's own newline conventions cannot do that alone (with CR among them the dot
// would stop matching CR, and $ matches between CR and LF), so the anchors become lookarounds and
// the newline stays LF. The plain ^ and $ inside keep PCRE2's start and end of the subject.
constexpr std::string_view line_start = "(?:^|(?<=\n)|(?<=\r)(?!\n))";
constexpr std::string_view line_end = "(?:$|(?=\r)|(?<!\r)(?=\n))";

// The pattern with every ^ and $ that is an anchor replaced by the line anchors. Skipped as they
// are: escapes (\$, \Q...\E, \c^, \p{^L}), character classes with their POSIX names ([$^],
// [[:^alpha:]]), comments (?#...), option groups (?^i), callout strings (?C"...") and verb names
// (*MARK:...). PCRE2's extended mode, which no caller uses, is not looked at.
std::string with_line_anchors(std::string_view pattern)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    const std::size_t size = pattern.size();
    const auto at = [&](std::size_t k) { return k < size ? pattern[k] : '\0'; };
    std::size_t i = 0;
    // Copies from `i` up to and including the first `end` at or after `from`; all when there is none.
    const auto copy_through = [&](std::size_t from, std::string_view end) {
        const std::size_t found = pattern.find(end, from);
        const std::size_t stop = found == std::string_view::npos ? size : found + end.size();
        out.append(pattern.substr(i, stop - i));
        i = stop;
    };
    // An escape at `i`: \Q...\E, \c and one character, a braced argument, or one character.
    const auto copy_escape = [&] {
        const char next = at(i + 1);
        if (next == 'Q')
            return copy_through(i + 2, "\\E");
        if (next == 'c') {
            const std::size_t stop = std::min(size, i + 3);
            out.append(pattern.substr(i, stop - i));
            i = stop;
            return;
        }
        if (at(i + 2) == '{' && std::string_view("pPxoNgk").find(next) != std::string_view::npos)
            return copy_through(i + 3, "}");
        const std::size_t stop = std::min(size, i + 2);
        out.append(pattern.substr(i, stop - i));
        i = stop;
    };
    while (i < size) {
        const char c = pattern[i];
        if (c == '\\') {
            copy_escape();
        } else if (c == '[') {
            // A class: a ] right after the opening (and its ^) is a member.
            std::size_t j = i + 1;
            if (at(j) == '^')
                ++j;
            if (at(j) == ']')
                ++j;
            out.append(pattern.substr(i, j - i));
            i = j;
            while (i < size && pattern[i] != ']') {
                const char d = pattern[i];
                const char terminator = at(i + 1);
                if (d == '\\') {
                    copy_escape();
                } else if (d == '[' && (terminator == ':' || terminator == '.' || terminator == '=')) {
                    // A POSIX name runs to its terminator and ], if one comes before any [ or ].
                    std::size_t k = i + 2;
                    bool named = false;
                    for (; k < size; ++k) {
                        if (pattern[k] == '\\' && (at(k + 1) == ']' || at(k + 1) == '\\')) {
                            ++k;
                        } else if (pattern[k] == ']' || (pattern[k] == '[' && at(k + 1) == terminator)) {
                            break;
                        } else if (pattern[k] == terminator && at(k + 1) == ']') {
                            named = true;
                            break;
                        }
                    }
                    const std::size_t stop = named ? k + 2 : i + 1;
                    out.append(pattern.substr(i, stop - i));
                    i = stop;
                } else {
                    out.push_back(d);
                    ++i;
                }
            }
            if (i < size) {
                out.push_back(']');
                ++i;
            }
        } else if (c == '(' && at(i + 1) == '?' && at(i + 2) == '#') {
            copy_through(i + 3, ")");
        } else if (c == '(' && at(i + 1) == '?' && at(i + 2) == '^') {
            out.append(pattern.substr(i, 3));
            i += 3;
        } else if (c == '(' && at(i + 1) == '?' && at(i + 2) == 'C' && std::string_view("`'\"^%#${").find(at(i + 3)) != std::string_view::npos) {
            // A callout string ends at its closing delimiter; a doubled one stands for itself.
            const char open = at(i + 3);
            const char close = open == '{' ? '}' : open;
            std::size_t k = i + 4;
            while (k < size && !(pattern[k] == close && at(k + 1) != close))
                k += pattern[k] == close ? 2 : 1;
            const std::size_t stop = std::min(size, k + 1);
            out.append(pattern.substr(i, stop - i));
            i = stop;
        } else if (c == '(' && at(i + 1) == '*' && !(at(i + 2) >= 'a' && at(i + 2) <= 'z')) {
            // A verb with its name; the lower-case names are assertions and groups, whose bodies
            // are patterns.
            copy_through(i + 2, ")");
        } else if (c == '^') {
            out.append(line_start);
            ++i;
        } else if (c == '$') {
            out.append(line_end);
            ++i;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

bool RegexMatcher::execute(std::string_view pattern, std::string_view subject, bool case_sensitive, bool multiline,
                           bool global, bool quote_escape)
{
    m_spans.clear();
    m_group_count = 0;
    m_pattern = quote_escape ? common::replace_text(pattern, "#引号", "\"") : std::string(pattern);
    m_subject = std::string(subject);
    m_has_pattern = true;
    m_complete = false;
    m_limit_reached = false;

    // UTF mode so that the dot and classes take whole characters; \w stays ASCII (no UCP). A plain
    // $ matches only at the very end, as in the script engine; multiline gives the pattern line
    // anchors. Automatic callouts count the operation's steps.
    uint32_t options = PCRE2_UTF | PCRE2_AUTO_CALLOUT | PCRE2_DOLLAR_ENDONLY;
    if (!case_sensitive)
        options |= PCRE2_CASELESS;
    const std::string compiled = multiline ? with_line_anchors(m_pattern) : m_pattern;
    int error = 0;
    PCRE2_SIZE error_offset = 0;
    std::unique_ptr<pcre2_code, CodeDeleter> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(compiled.data()), compiled.size(), options, &error, &error_offset,
                      nullptr));
    if (!code)
        return false;

    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    std::unique_ptr<pcre2_match_context, MatchContextDeleter> context(pcre2_match_context_create(nullptr));
    if (!data || !context)
        return false;
    std::size_t steps_left = operation_base_steps + operation_steps_per_byte * m_subject.size();
    pcre2_set_match_limit(context.get(), match_limit);
    pcre2_set_depth_limit(context.get(), depth_limit);
    pcre2_set_callout(context.get(), &count_step, &steps_left);
    uint32_t group_count = 0;
    pcre2_pattern_info(code.get(), PCRE2_INFO_CAPTURECOUNT, &group_count);
    m_group_count = group_count;

    // The subject is checked once here; each run is matched on its own, so PCRE2 checks nothing
    // again and no match crosses bytes that are not UTF-8. Inside the subject a run's edges are no
    // line starts or ends.
    const std::string_view text = m_subject;
    for (const Run& run : utf8_runs(text)) {
        const auto* bytes = reinterpret_cast<PCRE2_SPTR>(text.data() + run.begin);
        const std::size_t length = run.end - run.begin;
        uint32_t match_options = PCRE2_NO_UTF_CHECK;
        if (run.begin > 0)
            match_options |= PCRE2_NOTBOL;
        if (run.end < text.size())
            match_options |= PCRE2_NOTEOL;
        std::size_t from = 0;
        while (from <= length) {
            const int rc = pcre2_match(code.get(), bytes, length, from, match_options, data.get(), context.get());
            if (rc == PCRE2_ERROR_NOMATCH)
                break;
            if (rc < 0) {
                // A bound (or PCRE2's memory) gave out: what was found so far is no answer.
                m_spans.clear();
                m_limit_reached = true;
                return false;
            }
            const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
            for (uint32_t g = 0; g <= group_count; ++g) {
                if (static_cast<int>(g) < rc && ovector[2 * g] != PCRE2_UNSET)
                    m_spans.push_back({run.begin + ovector[2 * g], run.begin + ovector[2 * g + 1]});
                else
                    m_spans.push_back({});
            }
            if (!global) {
                m_complete = true;
                return true;
            }
            // An empty match moves on by one character so the scan always advances.
            if (ovector[1] > ovector[0])
                from = ovector[1];
            else if (ovector[1] < length)
                from = ovector[1] + utf8_char_length(text, run.begin + ovector[1]);
            else
                break;
        }
    }
    m_complete = true;
    return true;
}

std::string RegexMatcher::pattern() const
{
    return m_has_pattern ? m_pattern : std::string();
}

std::string RegexMatcher::replace(std::string_view replacement) const
{
    if (!m_complete)
        return {};
    std::string out;
    std::size_t copied = 0;
    const std::size_t stride = m_group_count + 1;
    for (std::size_t first = 0; first < m_spans.size(); first += stride) {
        const Span& whole = m_spans[first];
        out.append(m_subject, copied, whole.begin - copied);
        for (std::size_t i = 0; i < replacement.size(); ++i) {
            char c = replacement[i];
            if (c != '$' || i + 1 >= replacement.size()) {
                out.push_back(c);
                continue;
            }
            char next = replacement[i + 1];
            if (next == '$') {
                out.push_back('$');
                ++i;
            } else if (next == '&') {
                out.append(span_text(whole));
                ++i;
            } else if (next == '`') {
                out.append(m_subject, 0, whole.begin);
                ++i;
            } else if (next == '\'') {
                out.append(m_subject, whole.end);
                ++i;
            } else if (is_digit(next)) {
                // Two digits when they name an existing group, else one; a group that does not
                // exist leaves the text as written.
                std::size_t one = static_cast<std::size_t>(next - '0');
                std::size_t n = 0;
                std::size_t used = 0;
                if (i + 2 < replacement.size() && is_digit(replacement[i + 2])) {
                    std::size_t two = one * 10 + static_cast<std::size_t>(replacement[i + 2] - '0');
                    if (two >= 1 && two <= m_group_count) {
                        n = two;
                        used = 2;
                    }
                }
                if (used == 0 && one >= 1 && one <= m_group_count) {
                    n = one;
                    used = 1;
                }
                if (used == 0) {
                    out.push_back(c);
                    continue;
                }
                out.append(span_text(m_spans[first + n]));
                i += used;
            } else {
                out.push_back(c);
            }
        }
        copied = whole.end;
    }
    out.append(m_subject, copied);
    return out;
}

int RegexMatcher::match_count() const
{
    return static_cast<int>(m_spans.size() / (m_group_count + 1));
}

const RegexMatcher::Span* RegexMatcher::span(int match, std::size_t index) const
{
    if (match < 1 || match > match_count())
        return nullptr;
    return &m_spans[static_cast<std::size_t>(match - 1) * (m_group_count + 1) + index];
}

std::string RegexMatcher::span_text(const Span& s) const
{
    return s.begin == unset ? std::string() : m_subject.substr(s.begin, s.end - s.begin);
}

std::string RegexMatcher::match_text(int match) const
{
    const Span* s = span(match, 0);
    return s ? span_text(*s) : std::string();
}

std::string RegexMatcher::submatch_text(int match, int group) const
{
    if (group < 1 || static_cast<std::size_t>(group) > m_group_count)
        return {};
    const Span* s = span(match, static_cast<std::size_t>(group));
    return s ? span_text(*s) : std::string();
}

int RegexMatcher::submatch_count() const
{
    return m_spans.empty() ? 0 : static_cast<int>(m_group_count);
}

}  // namespace mm::shell::regex
