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

std::size_t utf8_char_length(std::string_view text, std::size_t at)
{
    std::size_t n = 1;
    while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

bool RegexMatcher::execute(std::string_view pattern, std::string_view subject, bool case_sensitive, bool multiline,
                           bool global, bool quote_escape)
{
    m_matches.clear();
    m_pattern = quote_escape ? common::replace_text(pattern, "#引号", "\"") : std::string(pattern);
    m_subject = std::string(subject);
    m_has_pattern = true;
    m_compiled = false;

    // UTF mode so that the dot and classes take whole characters; \w stays ASCII (no UCP). Without
    // multiline, $ matches only at the very end, as in the script engine.
    uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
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
    m_compiled = true;

    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    if (!data)
        return false;
    uint32_t group_count = 0;
    pcre2_pattern_info(code.get(), PCRE2_INFO_CAPTURECOUNT, &group_count);

    const auto* bytes = reinterpret_cast<PCRE2_SPTR>(m_subject.data());
    std::size_t from = 0;
    while (from <= m_subject.size()) {
        int rc = pcre2_match(code.get(), bytes, m_subject.size(), from, 0, data.get(), nullptr);
        if (rc < 0)
            break;
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
        Match match;
        match.offset = ovector[0];
        match.length = ovector[1] - ovector[0];
        for (uint32_t g = 1; g <= group_count; ++g) {
            if (static_cast<int>(g) < rc && ovector[2 * g] != PCRE2_UNSET)
                match.groups.emplace_back(m_subject.substr(ovector[2 * g], ovector[2 * g + 1] - ovector[2 * g]));
            else
                match.groups.emplace_back(std::nullopt);
        }
        m_matches.push_back(std::move(match));
        if (!global)
            break;
        // An empty match moves on by one character so the scan always advances.
        from = ovector[1] > ovector[0]      ? ovector[1]
            : ovector[1] < m_subject.size() ? ovector[1] + utf8_char_length(m_subject, ovector[1])
                                            : m_subject.size() + 1;
    }
    return true;
}

std::string RegexMatcher::pattern() const
{
    return m_has_pattern ? m_pattern : std::string();
}

std::string RegexMatcher::replace(std::string_view replacement) const
{
    if (!m_compiled)
        return {};
    std::string out;
    std::size_t copied = 0;
    for (const Match& match : m_matches) {
        out.append(m_subject, copied, match.offset - copied);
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
                out.append(m_subject, match.offset, match.length);
                ++i;
            } else if (next == '`') {
                out.append(m_subject, 0, match.offset);
                ++i;
            } else if (next == '\'') {
                out.append(m_subject, match.offset + match.length);
                ++i;
            } else if (is_digit(next)) {
                // Two digits when they name an existing group, else one; a group that does not
                // exist leaves the text as written.
                std::size_t groups = match.groups.size();
                std::size_t one = static_cast<std::size_t>(next - '0');
                std::size_t n = 0;
                std::size_t used = 0;
                if (i + 2 < replacement.size() && is_digit(replacement[i + 2])) {
                    std::size_t two = one * 10 + static_cast<std::size_t>(replacement[i + 2] - '0');
                    if (two >= 1 && two <= groups) {
                        n = two;
                        used = 2;
                    }
                }
                if (used == 0 && one >= 1 && one <= groups) {
                    n = one;
                    used = 1;
                }
                if (used == 0) {
                    out.push_back(c);
                    continue;
                }
                if (match.groups[n - 1])
                    out.append(*match.groups[n - 1]);
                i += used;
            } else {
                out.push_back(c);
            }
        }
        copied = match.offset + match.length;
    }
    out.append(m_subject, copied);
    return out;
}

int RegexMatcher::match_count() const
{
    return static_cast<int>(m_matches.size());
}

const RegexMatcher::Match* RegexMatcher::match_at(int match) const
{
    if (match < 1 || match > match_count())
        return nullptr;
    return &m_matches[static_cast<std::size_t>(match - 1)];
}

std::string RegexMatcher::match_text(int match) const
{
    const Match* m = match_at(match);
    return m ? m_subject.substr(m->offset, m->length) : std::string();
}

std::string RegexMatcher::submatch_text(int match, int group) const
{
    const Match* m = match_at(match);
    if (!m || group < 1 || group > static_cast<int>(m->groups.size()))
        return {};
    const std::optional<std::string>& text = m->groups[static_cast<std::size_t>(group - 1)];
    return text ? *text : std::string();
}

int RegexMatcher::submatch_count() const
{
    return m_matches.empty() ? 0 : static_cast<int>(m_matches.front().groups.size());
}

}  // namespace mm::shell::regex
