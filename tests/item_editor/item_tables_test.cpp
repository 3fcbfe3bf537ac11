// The item tables against the rows of the item pages' documentation, and the lines they make.

#include "editor/dye_colour.h"
#include "item_editor/item_lines.h"
#include "item_editor/item_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace mm::item_editor {
namespace {

using editor::dye_colours;

// Pins the size of each table, because the tests below reach rows by fixed position. With 39
// enchantments, index 38 is the last row, and with 33 potion effects, index 32 is. A new row
// changes its count here, and one inserted before the end also shifts the positions used further
// down.
TEST(ItemTablesTest, RowCounts)
{
    EXPECT_EQ(item_base_fields.size(), 9U);
    EXPECT_EQ(attribute_slots.size(), 7U);
    EXPECT_EQ(item_attributes.size(), 8U);
    EXPECT_EQ(item_yes_no_options.size(), 6U);
    EXPECT_EQ(item_value_options.size(), 4U);
    EXPECT_EQ(dye_colours.size(), 16U);
    EXPECT_EQ(enchantments.size(), 39U);
    EXPECT_EQ(potion_effects.size(), 33U);
    EXPECT_EQ(hide_flags.size(), 7U);
}

// Ties three things together for each slot: its position in the table, the line that opens its
// block and the line that closes it.
TEST(ItemTablesTest, SlotBlocksHaveTheirHeadersAndEndMarkers)
{
    struct Case {
        std::string_view key;
        std::string_view header;
        std::string_view end;
    };
    // The cases stand in table order, since their index is compared with the lookup result. A
    // header is indented four spaces and carries the key. The end marker has neither, and repeats
    // the slot's phrase with 内容 added before the closing bracket.
    const Case cases[] = {
        {"ALL", "    ALL:  #[放在任意位置时激活属性]***", "#[放在任意位置时激活属性内容]***"},
        {"MAINHAND", "    MAINHAND:  #[主手手持物品时激活属性]***", "#[主手手持物品时激活属性内容]***"},
        {"OFFHAND", "    OFFHAND:  #[副手手持物品时激活属性]***", "#[副手手持物品时激活属性内容]***"},
        {"HEAD", "    HEAD:  #[头部戴着物品时激活属性]***", "#[头部戴着物品时激活属性内容]***"},
        {"CHEST", "    CHEST:  #[身上穿着物品时激活属性]***", "#[身上穿着物品时激活属性内容]***"},
        {"LEGS", "    LEGS:  #[腿部穿着物品时激活属性]***", "#[腿部穿着物品时激活属性内容]***"},
        {"FEET", "    FEET:  #[脚部穿着物品时激活属性]***", "#[脚部穿着物品时激活属性内容]***"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // An assertion that stops the test, because the next two checks use i as the row. If the
        // key sat elsewhere, they would compare the text of a different slot.
        ASSERT_EQ(find_attribute_slot(cases[i].key), static_cast<int>(i)) << cases[i].key;
        EXPECT_EQ(attribute_block_header(attribute_slots[i]), cases[i].header);
        EXPECT_EQ(attribute_block_end(attribute_slots[i]), cases[i].end);
    }
    EXPECT_EQ(attribute_slots[3].tab, "头部");
    // Both list names of a slot embed the same phrase as its header. They differ only by 展示, which
    // marks the display list, so a mix-up of the two is easy to miss.
    EXPECT_EQ(attribute_slots[6].display_list.text(), "物品配置物品原版属性脚部穿着物品时激活属性展示列表框");
    EXPECT_EQ(attribute_slots[6].yaml_list.text(), "物品配置物品原版属性脚部穿着物品时激活属性列表框");
}

TEST(ItemTablesTest, AttributeLines)
{
    const AttributeSlot& mainhand = attribute_slots[static_cast<std::size_t>(find_attribute_slot("MAINHAND"))];
    // The key has to be found before the result can serve as an index: a miss gives -1, which the
    // cast would turn into a huge position.
    const ItemAttribute& damage = item_attributes[static_cast<std::size_t>(find_item_attribute("Damage"))];
    // The display line names the slot, because it stands alone in a list. The YAML line leaves it
    // out, as the block header above it already says which slot applies. The value is plain text,
    // so a range such as 3-5 passes through unchanged.
    EXPECT_EQ(attribute_display_line(mainhand, damage, "3-5"),
              "槽位名：主手手持物品时激活属性 属性名：物品的攻击力[攻击伤害] 数值：3-5");
    // Six spaces put the line one level below the four-space slot header. The label follows #
    // directly here, without the outer brackets that the option lines have.
    EXPECT_EQ(attribute_yaml_line(damage, "3-5"), "      Damage: 3-5  #物品的攻击力[攻击伤害]***");
    EXPECT_EQ(attribute_yaml_line(item_attributes[0], "100%"), "      AttackSpeed: 100%  #物品的左键间隔[攻击速度]***");
    EXPECT_EQ(item_attributes[6].key, "KnockbackResistance");
    EXPECT_EQ(item_attributes[7].label, "物品所提供的额外的移动速度[速度]");
    EXPECT_EQ(item_attributes[6].help, "[设置物品免疫击退的概率][示例: KnockbackResistance: 99%]");
    // Lookup needs the whole key: Speed is the tail of AttackSpeed, yet it gives -1.
    EXPECT_EQ(find_item_attribute("Speed"), -1);
}

TEST(ItemTablesTest, YesNoOptionLines)
{
    // Expected lines in table order. The label goes inside #[ ]*** as it is, so the Unbreakable
    // label, which itself ends in a bracket, yields two closing brackets in a row.
    const std::string_view yes_lines[] = {
        "    Repairable: true  #[是否将附魔/修复成本设为 已达到上限]***",
        "    AppendType: true  #[是否拥有特定NBT]***",
        "    Unbreakable: true  #[是否无法损坏[无限耐久度]]***",
        "    HideFlags: true  #[是否隐藏标签]***",
        "    PreventStacking: true  #[相同的此物品是否无法堆叠]***",
        "    Placeable: true  #[是否可放置]***",
    };
    for (std::size_t i = 0; i < std::size(yes_lines); ++i)
        EXPECT_EQ(yes_no_option_yaml_line(item_yes_no_options[i], true), yes_lines[i]);
    EXPECT_EQ(yes_no_option_yaml_line(item_yes_no_options[0], false),
              "    Repairable: false  #[是否将附魔/修复成本设为 已达到上限]***");
    // The display line writes 是 or 否 where the YAML line writes true or false, and it shows the
    // label without the key.
    EXPECT_EQ(yes_no_option_display_line(item_yes_no_options[3], true), "是否隐藏标签 是或否： 是");
    EXPECT_EQ(yes_no_option_display_line(item_yes_no_options[3], false), "是否隐藏标签 是或否： 否");
    EXPECT_EQ(find_yes_no_option("PreventStacking"), 4);
    // RepairCost is a key of the value options, row 0 there. Each lookup searches its own table,
    // so asking the yes/no options for it gives -1.
    EXPECT_EQ(find_yes_no_option("RepairCost"), -1);
}

TEST(ItemTablesTest, ValueOptionLines)
{
    // The YAML text is split around the value, so that one sample value can be placed between
    // prefix and suffix for each row.
    struct Case {
        std::string_view key;
        std::string_view display_prefix;
        std::string_view yaml_prefix;
        std::string_view yaml_suffix;
    };
    const Case cases[] = {
        {"RepairCost", "附魔/修复成本 数值：", "    RepairCost: ", "  #[附魔/修复成本]***"},
        {"Player", "[玩家头颅]玩家名 数值：", "    Player: ", "  #[[玩家头颅]玩家名]***"},
        {"SkinTexture", "[玩家头颅]指定Url或Hash值 数值：", "    SkinTexture: ", "  #[[玩家头颅]指定Url或Hash值]***"},
        {"Color", "[可染色物品]R,G,B 数值：", "    Color: ", "  #[[可染色物品]R,G,B]***"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_EQ(find_value_option(cases[i].key), static_cast<int>(i)) << cases[i].key;
        // The sample looks like a colour but is used for all four options, which shows that the
        // value is inserted without being matched to the kind of option.
        EXPECT_EQ(value_option_display_line(item_value_options[i], "0,255,0"),
                  std::string(cases[i].display_prefix) + "0,255,0");
        EXPECT_EQ(value_option_yaml_line(item_value_options[i], "0,255,0"),
                  std::string(cases[i].yaml_prefix) + "0,255,0" + std::string(cases[i].yaml_suffix));
    }
}

TEST(ItemTablesTest, DyeColourRows)
{
    // Samples both ends and some rows between. The names checked run alphabetically, from BLACK at
    // 0 to WHITE at 14 and YELLOW at 15, so a colour added in the middle moves those after it.
    EXPECT_EQ(dye_colours[0].name, "BLACK");
    EXPECT_EQ(dye_colours[6].name, "LIGHT_BLUE");
    EXPECT_EQ(dye_colours[6].label, "淡蓝色");
    EXPECT_EQ(dye_colours[8].label, "黄绿色");
    EXPECT_EQ(dye_colours[14].name, "WHITE");
    EXPECT_EQ(dye_colours[14].label, "白色");
    EXPECT_EQ(dye_colours[15].name, "YELLOW");
}

TEST(ItemTablesTest, EnchantmentLines)
{
    // Key and level are joined by a colon with no space, unlike the option lines, where a space
    // follows the colon.
    EXPECT_EQ(enchantment_yaml_line(enchantments[0], "5"), "  - ARROW_DAMAGE:5  #[[力量]增加箭矢命中后的伤害]***");
    EXPECT_EQ(enchantment_display_line(enchantments[38], "1"), "[水下速掘]加快水下挖掘速度[5倍] 附魔等级[数值]：1");
    EXPECT_EQ(enchantment_yaml_line(enchantments[38], "1"), "  - WATER_WORKER:1  #[[水下速掘]加快水下挖掘速度[5倍]]***");
    // The level is not trimmed: the leading space of " 5" survives and ends up after the colon.
    EXPECT_EQ(enchantment_yaml_line(enchantments[0], " 5"), "  - ARROW_DAMAGE: 5  #[[力量]增加箭矢命中后的伤害]***");
    EXPECT_EQ(enchantments[31].label, "[激流]三叉戟处在水中或雨中时,主人会与三叉戟一起移动,但三叉戟不会离开主人的背包");
    EXPECT_EQ(find_enchantment("SWIFT_SNEAK"), 35);
    EXPECT_EQ(find_enchantment("SHARPNESS"), -1);
}

TEST(ItemTablesTest, PotionEffectLines)
{
    // Arguments are duration, then level, and they are written in that order, separated by single
    // spaces. Swapping them would still give a well-formed line, so the differing values 200 and 1
    // matter.
    EXPECT_EQ(potion_effect_yaml_line(potion_effects[0], "200", "1"), "  - ABSORPTION 200 1  #[伤害吸收]***");
    EXPECT_EQ(potion_effect_display_line(potion_effects[21], "600", "1"), "状态效果名：[夜视] 持续时间[数值]：600 等级[数值]：1");
    EXPECT_EQ(potion_effect_yaml_line(potion_effects[21], "600", "1"), "  - NIGHT_VISION 600 1  #[夜视]***");
    // A negative level is kept as typed.
    EXPECT_EQ(potion_effect_yaml_line(potion_effects[20], "1", "-1"), "  - LUCK 1 -1  #[幸运]***");
    EXPECT_EQ(potion_effects[29].key, "UNLUCK");
    EXPECT_EQ(potion_effects[29].name, "霉运");
    EXPECT_EQ(potion_effects[32].help, "效果：[令实体不断受到1伤害并使血条变黑][每级降低一半伤害间隔][1级时伤害间隔为2秒]");
    EXPECT_EQ(find_potion_effect("WITHER"), 32);
    // Lookup is case-sensitive: WITHER is row 32, while its lower-case form is not found.
    EXPECT_EQ(find_potion_effect("wither"), -1);
}

TEST(ItemTablesTest, HideLinesUseTheFullWidthColon)
{
    const std::string_view lines[] = {
        "  - ATTRIBUTES  #[隐藏：原版属性]***",
        "  - ENCHANTS  #[隐藏：附魔]***",
        "  - DESTROYS  #[隐藏：可破坏什么]***",
        "  - DYE  #[隐藏：染色]***",
        "  - PLACED_ON  #[隐藏：可放置于]***",
        "  - POTION_EFFECTS  #[隐藏：所携带的药水效果]***",
        "  - UNBREAKABLE  #[隐藏：无法破坏]***",
    };
    for (std::size_t i = 0; i < std::size(lines); ++i)
        EXPECT_EQ(hide_line(hide_flags[i]), lines[i]);
    // Each flag has a pair of radio buttons, whose names differ only in 显示 (show) and 隐藏 (hide).
    EXPECT_EQ(hide_flags[0].show_radio.text(), "物品配置隐藏指定NBT原版属性显示单选框");
    EXPECT_EQ(hide_flags[0].hide_radio.text(), "物品配置隐藏指定NBT原版属性隐藏单选框");
    EXPECT_EQ(find_hide_flag("DYE"), 3);
    // Keys are stored without a HIDE_ prefix, and the lookup does not strip one.
    EXPECT_EQ(find_hide_flag("HIDE_DYE"), -1);
}

TEST(ItemTablesTest, TipWrappers)
{
    EXPECT_EQ(wrap_tip("[默认为否]"), "<font color = #D98719><b>[默认为否]</font></b>");
    // Each line of the help text gets its own pair of tags, and the pieces are joined by CRLF with
    // none after the last: four lines give three breaks.
    EXPECT_EQ(wrap_tip_lines(item_yes_no_options[1].help),
              "<font color = #D98719><b>[MYTHIC_ITEM(配合Wearing、Holding与Crucible)][已安装Crucible且]</font></b>\r\n"
              "<font color = #D98719><b>[已配置技能的物品必须拥有此NBT才可以正常激活技能.]</font></b>\r\n"
              "<font color = #D98719><b>[由于原版物品默认无NBT, 带有该NBT的物品无法与原版物品叠加]</font></b>\r\n"
              "<font color = #D98719><b>[会令可放置的物品无法放置][默认设为是]</font></b>");
}

}  // namespace
}  // namespace mm::item_editor
