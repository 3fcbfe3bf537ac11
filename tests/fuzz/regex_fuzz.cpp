// The matcher with any pattern, subject, replacement and flags: every query of its results stays
// in range, and a pattern that compiled gives matches that are pieces of the subject.

#include "harness/fuzz_check.h"
#include "harness/fuzz_input.h"
#include "shell/regex/regex_matcher.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using mm::fuzz::check;

    mm::fuzz::FuzzInput input(data, size);
    const std::uint8_t flags = input.byte();
    const std::string pattern = input.short_text();
    const std::string replacement = input.short_text();
    const std::string subject(input.rest());

    mm::shell::regex::RegexMatcher matcher;
    const bool compiled = matcher.execute(pattern, subject, flags & 1, flags & 2, flags & 4, flags & 8);
    const int count = matcher.match_count();
    check(compiled || count == 0, "a pattern that did not compile has matches");
    for (int match = 0; match <= count + 1; ++match) {
        const std::string text = matcher.match_text(match);
        check(match >= 1 && match <= count ? subject.find(text) != std::string::npos : text.empty(), "a match is no piece of the subject", pattern);
        for (int group = 0; group <= matcher.submatch_count() + 1; ++group)
            (void)matcher.submatch_text(match, group);
    }
    (void)matcher.replace(replacement);
    (void)matcher.pattern();
    return 0;
}
