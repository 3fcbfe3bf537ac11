/*
 * Pins the table of damage causes by its size, sampled rows and uniqueness, and the display line,
 * YAML line and prompt built from a cause.
 */
#include "mob_editor/damage_causes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

namespace mob = mm::mob_editor;

TEST(DamageCauses, TableHoldsThirtyDistinctCauses)
{
    ASSERT_EQ(mob::damage_causes.size(), 30u);
    struct Case {
        std::size_t row;
        std::string cause;
        std::string label;
    };
    // Rows 0 and 29 fix both ends of the table; those between them reveal a shift by one.
    const Case cases[] = {
        {0, "BLOCK_EXPLOSION", "方块爆炸所造成的伤害"},
        {10, "FALL", "向下掉落到固体方块且掉落时重力大于下落3格方块所累积的重力[重力=数值为负Y轴动量]"},
        {13, "FIRE_TICK", "火焰燃烧造成的伤害"},
        {26, "SUICIDE", "/kill 命令所造成的伤害"},
        {29, "WITHER", "状态效果: 凋零所造成的伤害"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(mob::damage_causes[c.row].cause, c.cause);
        EXPECT_EQ(mob::damage_causes[c.row].label, c.label);
    }
    // A repeated cause or label would leave its set with fewer than 30 entries.
    std::set<std::string_view> causes;
    std::set<std::string_view> labels;
    for (const mob::DamageCause& row : mob::damage_causes) {
        causes.insert(row.cause);
        labels.insert(row.label);
    }
    EXPECT_EQ(causes.size(), 30u);
    EXPECT_EQ(labels.size(), 30u);
}

TEST(DamageCauses, LinesCarryTheFactorAsTyped)
{
    struct Case {
        const char* name;
        std::string factor;
        std::string display;
        std::string yaml;
    };
    // The factor is never parsed, so abc passes through like a number. An empty one leaves three
    // blanks before the # sign: one before the value and two after it.
    const Case cases[] = {
        {"One", "1", "[雷击伤害] [数值: 1] ", "  - LIGHTNING 1  #[[伤害调整]雷击伤害]***"},
        {"Empty", "", "[雷击伤害] [数值: ] ", "  - LIGHTNING   #[[伤害调整]雷击伤害]***"},
        {"Negative", "-1", "[雷击伤害] [数值: -1] ", "  - LIGHTNING -1  #[[伤害调整]雷击伤害]***"},
        {"NotANumber", "abc", "[雷击伤害] [数值: abc] ", "  - LIGHTNING abc  #[[伤害调整]雷击伤害]***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mob::damage_display_line("雷击伤害", c.factor), c.display);
        EXPECT_EQ(mob::damage_yaml_line("LIGHTNING", "雷击伤害", c.factor), c.yaml);
    }
    EXPECT_EQ(mob::damage_factor_prompt("雷击伤害"), "雷击伤害\r\n默认：1");
}

}  // namespace
