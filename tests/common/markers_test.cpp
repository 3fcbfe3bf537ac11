/*
 * Pins the exact text of the generated markers, from leading blanks to closing stars, and the CR
 * LF that ends each appended line, even an empty one.
 */
#include "common/markers.h"

#include <gtest/gtest.h>

namespace {

using namespace mm::common;

TEST(Markers, GiveTheGeneratedShapes)
{
    EXPECT_EQ(comment_tag("实体名"), "  #[实体名]***");
    EXPECT_EQ(bare_comment_tag("攻击伤害"), "  #攻击伤害***");
    EXPECT_EQ(section_header("Options", "设置实体选项"), "  Options:  #[设置实体选项]***");
    EXPECT_EQ(section_end("设置实体选项"), "#[设置实体选项内容]***");
    std::string out;
    append_line(out, "a");
    append_line(out, "");
    EXPECT_EQ(out, "a\r\n\r\n");
}

}  // namespace
