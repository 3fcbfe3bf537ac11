#include "editor/section_text.h"

#include "reader/reading_pipeline.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mm::editor::field_line;
using mm::reader::cut_field_value;

// A value written between single quotes and cut back out of its line is the typed value again,
// whatever quotes it holds or ends with; other values go in and out unchanged.
TEST(QuotedValues, WrittenAndCutBackAsTyped)
{
    struct Case {
        const char* name;
        std::string prefix;
        std::string suffix;
        std::string value;
        std::string line;
    };
    const Case cases[] = {
        {"Inner", "  Display: '", "'  #[实体显示名]***", "King's", "  Display: 'King''s'  #[实体显示名]***"},
        {"Ends", "  - '", "'  #[物品的描述]***", "'a'", "  - '''a'''  #[物品的描述]***"},
        {"OnlyQuotes", "  - '", "'  #[物品的描述]***", "''", "  - ''''''  #[物品的描述]***"},
        {"Empty", "  - '", "'  #[物品的描述]***", "", "  - ''  #[物品的描述]***"},
        {"Chinese", "    Title: '", "'  #[血条标题]***", "骷髅王'的血条", "    Title: '骷髅王''的血条'  #[血条标题]***"},
        {"NotQuoted", "  Faction: ", "  #[阵营名]***", "a'b''c", "  Faction: a'b''c  #[阵营名]***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(field_line(c.prefix, c.value, c.suffix), c.line);
        EXPECT_EQ(cut_field_value(c.line, c.prefix, c.suffix), c.value);
    }
}

// Files written before quotes were doubled hold lone ones: they read as they did.
TEST(QuotedValues, LoneQuotesOfEarlierFilesReadAsBefore)
{
    EXPECT_EQ(cut_field_value("  Display: 'A'B'  #[物品显示名]***", "  Display: '", "'  #[物品显示名]***"), "A'B");
    EXPECT_EQ(cut_field_value("  - 'it's'  #[x]***", "  - '", "'  #[x]***"), "it's");
}

}  // namespace
