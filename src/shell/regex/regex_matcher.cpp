#include "shell/regex/regex_matcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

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

// Length of the well-formed UTF-8 character at `at`, or 0 when none starts there.
std::size_t utf8_char_length(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const auto in = [](unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (in(lead, 0xC2, 0xDF))
        return in(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (in(lead, 0xE0, 0xEF)) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(lead, 0xF0, 0xF4)) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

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

    // UTF mode so that the dot and classes take whole characters; \w stays ASCII (no UCP). Without
    // multiline, $ matches only at the very end, as in the script engine. Automatic callouts count
    // the operation's steps.
    uint32_t options = PCRE2_UTF | PCRE2_AUTO_CALLOUT;
    if (!case_sensitive)
        options |= PCRE2_CASELESS;
    options |= multiline ? PCRE2_MULTILINE : PCRE2_DOLLAR_ENDONLY;
    int error = 0;
    PCRE2_SIZE error_offset = 0;
    std::unique_ptr<pcre2_code, CodeDeleter> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(m_pattern.data()), m_pattern.size(), options, &error, &error_offset,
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
