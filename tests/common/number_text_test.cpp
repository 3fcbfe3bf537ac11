/*
 * Pins the text form of doubles, which follows printf's general notation with thirteen significant
 * digits and no trailing zeros.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumberText, FormatsInGeneralNotationWithThirteenDigits)
{
    struct Case {
        const char* name;
        double value;
        std::string text;
    };
    // 0.1 * 3 * 100 is slightly above 30 in binary, and thirteen digits round that away. The
    // exponent form starts at fourteen whole digits, or below 0.0001.
    const Case cases[] = {
        {"Zero", 0.0, "0"},
        {"WholeNumber", 100.0, "100"},
        {"Quarter", 25.0, "25"},
        {"OneDecimal", 12.5, "12.5"},
        {"Negative", -50.0, "-50"},
        {"RoundingNoiseDropped", 0.1 * 3 * 100, "30"},
        {"ThirteenSignificantDigits", 100.0 / 3.0, "33.33333333333"},
        {"RoundsTheLastDigit", 200.0 / 3.0, "66.66666666667"},
        {"LargestWithoutExponent", 1234567890123.0, "1234567890123"},
        {"LargeUsesExponent", 12345678901234.0, "1.234567890123e+13"},
        {"SmallFraction", 0.0001, "0.0001"},
        {"TinyUsesExponent", 0.00001, "1e-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mm::common::format_general(c.value), c.text);
    }
}

}  // namespace
