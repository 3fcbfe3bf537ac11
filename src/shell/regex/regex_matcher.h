#pragma once

// A regular-expression matcher with the pattern language and flags of the VBScript RegExp object,
// over PCRE2: lazy quantifiers, ASCII word class, capture groups; the dot never matches a line
// feed (it does match CR); `multiline` lets ^ and $ match at line breaks (LF, CR, and CR LF as one
// break); `global` finds every non-overlapping match.
// Indices of matches and groups are 1-based; out-of-range queries give empty text or 0.
//
// Every execute is bounded: each match attempt by PCRE2's match and depth limits, the whole
// operation (all its attempts, global or not) by a step budget that grows with the subject's
// length. An execute that reaches a bound has failed: it gives false and keeps no matches, never
// a cut-short list. Bytes that are not UTF-8 match nothing and no match crosses them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mm::shell::regex {

class RegexMatcher final {
public:
    // Steps a match attempt may take (PCRE2's match limit) and the backtracking depth it may reach.
    static constexpr unsigned match_limit = 1'000'000;
    static constexpr unsigned depth_limit = 100'000;
    // Steps a whole execute may take: a fixed part and a part per subject byte.
    static constexpr std::size_t operation_base_steps = 1'000'000;
    static constexpr std::size_t operation_steps_per_byte = 100;

    // Compiles `pattern` and runs it over `subject`, replacing the previous results. True when the
    // pattern compiled and the matching ran to its end (also when nothing matched); false for a
    // pattern that does not compile and for an execute that reached a bound. With `quote_escape`,
    // every "#引号" in the pattern stands for a double quote.
    bool execute(std::string_view pattern, std::string_view subject, bool case_sensitive = false,
                 bool multiline = true, bool global = true, bool quote_escape = false);

    // Whether the last execute stopped at a bound.
    bool limit_reached() const { return m_limit_reached; }

    // The pattern of the last execute; empty before the first one.
    std::string pattern() const;

    // The subject of the last execute with its matches replaced ($1..$99, $&, $`, $', $$ in the
    // replacement); empty before the first execute and when the last one gave false.
    std::string replace(std::string_view replacement) const;

    int match_count() const;
    std::string match_text(int match) const;
    // Empty also when the group took part in no match.
    std::string submatch_text(int match, int group) const;
    // Capture groups of the first match; 0 when there is no match.
    int submatch_count() const;

private:
    static constexpr std::size_t unset = static_cast<std::size_t>(-1);

    // Start and end byte offsets of the whole match (span 0) and of each group; `unset` for a group
    // that took part in no match.
    struct Span {
        std::size_t begin = unset;
        std::size_t end = unset;
    };

    // Span `index` of match `match` (1-based), or nullptr when the match is out of range.
    const Span* span(int match, std::size_t index) const;
    std::string span_text(const Span& s) const;

    bool m_has_pattern = false;
    bool m_complete = false;
    bool m_limit_reached = false;
    std::size_t m_group_count = 0;
    std::string m_pattern;
    std::string m_subject;
    std::vector<Span> m_spans;  // (m_group_count + 1) per match
};

}  // namespace mm::shell::regex
