#pragma once

// A regular-expression matcher with the pattern language and flags of the VBScript RegExp object,
// over PCRE2: lazy quantifiers, ASCII word class, capture groups; the dot never matches a line
// feed; `multiline` lets ^ and $ match at line feeds; `global` finds every non-overlapping match.
// Indices of matches and groups are 1-based; out-of-range queries give empty text or 0.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mm::shell::regex {

class RegexMatcher final {
public:
    // Compiles `pattern` and runs it over `subject`, replacing the previous results. True when the
    // pattern compiled (also when nothing matched). With `quote_escape`, every "#引号" in the
    // pattern stands for a double quote.
    bool execute(std::string_view pattern, std::string_view subject, bool case_sensitive = false,
                 bool multiline = true, bool global = true, bool quote_escape = false);

    // The pattern of the last execute; empty before the first one.
    std::string pattern() const;

    // The subject of the last execute with its matches replaced ($1..$99, $&, $`, $', $$ in the
    // replacement); empty before the first execute or when the pattern did not compile.
    std::string replace(std::string_view replacement) const;

    int match_count() const;
    std::string match_text(int match) const;
    // Empty also when the group took part in no match.
    std::string submatch_text(int match, int group) const;
    // Capture groups of the first match; 0 when there is no match.
    int submatch_count() const;

private:
    struct Match {
        std::size_t offset = 0;
        std::size_t length = 0;
        std::vector<std::optional<std::string>> groups;
    };

    const Match* match_at(int match) const;

    bool m_has_pattern = false;
    bool m_compiled = false;
    std::string m_pattern;
    std::string m_subject;
    std::vector<Match> m_matches;
};

}  // namespace mm::shell::regex
