// The item text built from controls filled directly, for states the pages' handlers do not make
// (lists out of step, as a read file can leave them).

#include "item_editor/item_names.h"
#include "item_editor/item_tables.h"
#include "item_editor/item_text.h"
#include "support/name_check.h"
#include "support/text_diff.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace mm::item_editor {
namespace {

// Expected start of each preview, line break included. Being a string_view, it is turned into a
// std::string before more text is appended.
constexpr std::string_view header = "#**Mythicmobs物品配置生成**禁止删除本行**检测用**\r\n";

// GoogleTest builds a new fixture for each test, so controls filled in one test do not reach the
// next. Within a test they keep their content, and each call of preview() sees everything filled
// so far.
class ItemTextTest : public testing::Test {
protected:
    // Rebuilds the text from the current controls before reading the box, so a test can change a
    // list and call this again without any other step.
    std::string preview()
    {
        refresh_item_preview(editor);
        return editor.edit_box(item_names::preview_box).text();
    }
    // Gives direct access to a list, so a display list and its YAML list can be filled
    // independently of each other.
    ui::ListBox& list(ui::ListBoxName name) { return editor.list_box(name); }

    test::ProgramFixture program;
    // Must stay below program: members are initialised in declaration order, and this reference
    // comes from a call on program.
    ui::Window& editor = program.open_editor();
};

TEST_F(ItemTextTest, NothingFilledGivesTheHeaderLineAlone)
{
    EXPECT_TEXT_EQ(std::string(header), preview());
    // The constant has no line break, whereas the expected header above includes one.
    EXPECT_EQ(item_header_line, "#**Mythicmobs物品配置生成**禁止删除本行**检测用**");
}

// Values go in as typed, except that a quote inside single quotes is doubled.
TEST_F(ItemTextTest, ValuesAreWrittenAsTyped)
{
    // A single space counts as a filled value. It is written between the space after the colon and
    // the two before the comment, which makes four spaces in a row.
    editor.edit_box(item_names::id_box).set_text(" ");
    // Display is put in single quotes, where YAML reads a doubled quote as one; Id is written
    // bare.
    editor.edit_box(item_names::display_box).set_text("A'B");
    EXPECT_TEXT_EQ(std::string(header) + "  Id:    #[物品ID]***\r\n  Display: 'A''B'  #[物品显示名]***\r\n", preview());
}

TEST_F(ItemTextTest, AttributesHeaderFollowsTheDisplayListsAndBlocksTheirYamlLists)
{
    // Display items only: the header without any block.
    list(attribute_slots[2].display_list).add_item("槽位名：副手手持物品时激活属性 属性名：x 数值：1");
    // One item in the display list of slot 2 is enough for the section header. Its YAML list is
    // empty, so no OFFHAND block follows, and the section has no end marker of its own.
    EXPECT_TEXT_EQ(std::string(header) + "  Attributes:  #[设置物品原版属性]***\r\n", preview());

    // A YAML line in another slot gives its block, the display list of its own slot being empty.
    list(attribute_slots[5].yaml_list).add_item("      Luck: 1  #物品的幸运值[幸运值]***");
    // Slot 5 gets its block although only slot 2 has a display item: the header depends on the
    // display lists taken together, each block on the YAML list of its slot.
    EXPECT_TEXT_EQ(std::string(header) + "  Attributes:  #[设置物品原版属性]***\r\n"
                                         "    LEGS:  #[腿部穿着物品时激活属性]***\r\n"
                                         "      Luck: 1  #物品的幸运值[幸运值]***\r\n"
                                         "#[腿部穿着物品时激活属性内容]***\r\n",
                   preview());

    // YAML lines without any display line give no section at all.
    list(attribute_slots[2].display_list).clear();
    // The YAML line of slot 5 is still in its list, but with the last display item gone the whole
    // section disappears.
    EXPECT_TEXT_EQ(std::string(header), preview());
}

TEST_F(ItemTextTest, ListSectionsFollowTheirDisplayLists)
{
    // One section with its pair of lists. Header and end marker are held without line breaks,
    // which the expectations add.
    struct Case {
        const char* name;
        ui::ListBoxName display;
        ui::ListBoxName yaml;
        std::string_view section_header;
        std::string_view section_end;
    };
    const Case cases[] = {
        {"Options", item_names::option_display_list, item_names::option_yaml_list,
         "  Options:  #[设置物品选项[等同于原版的NBT]]***", "#[设置物品选项[等同于原版的NBT]内容]***"},
        {"Enchantments", item_names::enchant_display_list, item_names::enchant_yaml_list,
         "  Enchantments:  #[设置物品附魔[/物品/附魔]]***", "#[设置物品附魔[/物品/附魔]内容]***"},
        {"PotionEffects", item_names::potion_display_list, item_names::potion_yaml_list,
         "  PotionEffects:  #[设置药水瓶与药水箭所携带的状态效果]***", "#[设置药水瓶与药水箭所携带的状态效果内容]***"},
    };
    for (const Case& c : cases) {
        // The three sections share the same assertions, so the trace tells which one failed.
        SCOPED_TRACE(c.name);
        // YAML lines alone: nothing.
        list(c.yaml).add_item("    line");
        EXPECT_TEXT_EQ(std::string(header), preview());
        // A display line with an empty YAML list: the header and the end marker.
        list(c.yaml).clear();
        list(c.display).add_item("shown");
        // The word "shown" does not appear in the result: a display list decides whether its
        // section is written, while the lines come from the YAML list. Unlike an attribute block,
        // the section gets its end marker even with no lines.
        EXPECT_TEXT_EQ(std::string(header) + std::string(c.section_header) + "\r\n" + std::string(c.section_end) + "\r\n",
                       preview());
        // Both: every YAML line as stored, in order.
        list(c.yaml).add_item("  a");
        list(c.yaml).add_item("  b");
        EXPECT_TEXT_EQ(std::string(header) + std::string(c.section_header) + "\r\n  a\r\n  b\r\n" + std::string(c.section_end) + "\r\n",
                       preview());
        // The window is shared by all rounds of the loop. A display item left here would put this
        // section into the next round's text, where the header alone is expected first.
        list(c.display).clear();
        list(c.yaml).clear();
    }
}

// The controls are filled in the exact reverse of the expected order, so a text that followed the
// order of filling would fail.
TEST_F(ItemTextTest, SectionsComeInTheirOrder)
{
    // The Hide section has no list pair; it comes from the radio buttons. Row 1 is ENCHANTS, so
    // ticking its hide button yields that single entry.
    editor.radio_box(hide_flags[1].hide_radio).set_checked(true);
    list(item_names::potion_display_list).add_item("p");
    list(item_names::potion_yaml_list).add_item("  - SPEED 1 1  #[速度]***");
    list(item_names::enchant_display_list).add_item("e");
    list(item_names::enchant_yaml_list).add_item("  - LUCK:1  #[[海之眷顾]提升钓鱼钓到宝藏的概率]***");
    list(item_names::option_display_list).add_item("o");
    list(item_names::option_yaml_list).add_item("    Placeable: true  #[是否可放置]***");
    list(attribute_slots[0].display_list).add_item("a");
    list(attribute_slots[0].yaml_list).add_item("      Armor: 2  #物品的护甲值[护甲值]***");
    // One line of lore becomes a quoted list entry with its own comment, framed by a section
    // header and an end marker. Durability, a single value, takes one line without a marker.
    editor.edit_box(item_names::lore_box).set_text("x");
    editor.edit_box(item_names::durability_box).set_text("9");
    // The name becomes the unindented top-level key, and the two-space fields below it belong to
    // it. It therefore has to come first after the header line.
    editor.edit_box(item_names::name_box).set_text("名");
    EXPECT_TEXT_EQ(std::string(header) + "名:  #[内部名]***\r\n"
                                         "  Durability: 9  #[物品耐久度]***\r\n"
                                         "  Lore:  #[设置物品的描述[可多行]]***\r\n"
                                         "  - 'x'  #[物品的描述]***\r\n"
                                         "#[物品描述内容]***\r\n"
                                         "  Attributes:  #[设置物品原版属性]***\r\n"
                                         "    ALL:  #[放在任意位置时激活属性]***\r\n"
                                         "      Armor: 2  #物品的护甲值[护甲值]***\r\n"
                                         "#[放在任意位置时激活属性内容]***\r\n"
                                         "  Options:  #[设置物品选项[等同于原版的NBT]]***\r\n"
                                         "    Placeable: true  #[是否可放置]***\r\n"
                                         "#[设置物品选项[等同于原版的NBT]内容]***\r\n"
                                         "  Enchantments:  #[设置物品附魔[/物品/附魔]]***\r\n"
                                         "  - LUCK:1  #[[海之眷顾]提升钓鱼钓到宝藏的概率]***\r\n"
                                         "#[设置物品附魔[/物品/附魔]内容]***\r\n"
                                         "  PotionEffects:  #[设置药水瓶与药水箭所携带的状态效果]***\r\n"
                                         "  - SPEED 1 1  #[速度]***\r\n"
                                         "#[设置药水瓶与药水箭所携带的状态效果内容]***\r\n"
                                         "  Hide:  #[隐藏指定NBT]***\r\n"
                                         "  - ENCHANTS  #[隐藏：附魔]***\r\n"
                                         "#[隐藏指定NBT内容]***\r\n",
                   preview());
}

TEST_F(ItemTextTest, PreviewBoxContentIsNeverRead)
{
    // Old text in the box must be replaced as a whole, neither kept in front of the new text nor
    // taken as input; the refresh in preview() leaves just the header.
    editor.edit_box(item_names::preview_box).set_text("stale\r\n");
    EXPECT_TEXT_EQ(std::string(header), preview());
}

}  // namespace
}  // namespace mm::item_editor
