// The item pages' handlers, driven the way a user works them.

#include "common/settings.h"
#include "item_editor/item_names.h"
#include "item_editor/item_pages.h"
#include "item_editor/item_tables.h"
#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/text_diff.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mm::item_editor {
namespace {

namespace n = item_names;
using Items = std::vector<std::string>;

// The first line of every generated item text, line end included. A preview equal to it alone
// means that no field, list or flag contributes anything, which is how the tests below recognise
// an emptied editor.
constexpr std::string_view header = "#**Mythicmobs物品配置生成**禁止删除本行**检测用**\r\n";

// Wraps the controls in short helpers that go through the user_ calls, so the handlers run as they
// do for a user. Tests that want to prepare a state without playing the user call set_text,
// set_selected or add_item directly.
class ItemPagesTest : public testing::Test {
protected:
    // Reads the box anew on each call, so a check placed after a click sees the text that the
    // click produced.
    const std::string& preview() const { return editor.edit_box(n::preview_box).text(); }
    Items items(ui::ListBoxName list) const { return mm::test::items_of(editor.list_box(list)); }
    void click(ui::ButtonName button) { editor.button(button).user_click(); }
    void type(ui::EditBoxName box, std::string text) { editor.edit_box(box).user_type(std::move(text)); }
    void choose(ui::ComboBoxName combo, int index) { editor.combo_box(combo).user_choose(index); }
    // Returns an optional, so a control without a tip differs from one whose tip is an empty
    // string. The checks compare it directly with the expected text.
    std::optional<std::string> tip(ui::AnyName control) const
    {
        return editor.balloon_tip(n::balloon_tip).tip_for(control.text);
    }

    test::ProgramFixture program;
    ui::Window& editor = program.open_editor();
};

TEST_F(ItemPagesTest, EveryBaseBoxAndRadioRebuildsOnce)
{
    int rebuilds = 0;
    // A rebuild writes the preview box, so counting that box's Changed events counts the rebuilds.
    editor.on(n::preview_box, ui::Event::Changed, [&rebuilds] { ++rebuilds; });
    std::vector<ui::EditBoxName> boxes;
    for (const editor::FieldLine& field : item_base_fields)
        boxes.push_back(field.box);
    // The lore box is not among the base fields and has to be added by hand.
    boxes.push_back(n::lore_box);
    for (const ui::EditBoxName box : boxes) {
        // Emptying the previous box at the end of the last round also rebuilt the preview, so the
        // count starts again for each box.
        rebuilds = 0;
        type(box, "v");
        EXPECT_EQ(rebuilds, 1) << box;
        EXPECT_NE(preview().find("v"), std::string::npos) << box;
        type(box, "");
    }
    for (const HideFlag& flag : hide_flags) {
        rebuilds = 0;
        // The pairs start on show, so hide is clicked first to get a real change. One click
        // switches both boxes of a pair and must still cause one rebuild, not two.
        editor.radio_box(flag.hide_radio).user_click();
        EXPECT_EQ(rebuilds, 1) << flag.flag;
        editor.radio_box(flag.show_radio).user_click();
        EXPECT_EQ(rebuilds, 2) << flag.flag;
    }
    // Every box is empty and every flag is back on show, so nothing but the header may be left.
    EXPECT_TEXT_EQ(std::string(header), preview());
    // Blanked by hand so that the header found afterwards can come only from the preview button.
    editor.edit_box(n::preview_box).set_text("");
    click(n::preview_button);
    EXPECT_TEXT_EQ(std::string(header), preview());
}

TEST_F(ItemPagesTest, LorePiecesBecomeLines)
{
    struct Case {
        const char* name;
        std::string lore;
        std::string lines;
    };
    // A line end closes a piece and does not open another: "a" followed by CR LF gives one line,
    // and a lone CR LF gives one empty line. An empty piece between two others is kept as a line
    // with empty quotes.
    const Case cases[] = {
        {"TrailingLineEnd", "a\r\n", "  - 'a'  #[物品的描述]***\r\n"},
        {"EmptyMiddle", "a\r\n\r\nb", "  - 'a'  #[物品的描述]***\r\n  - ''  #[物品的描述]***\r\n  - 'b'  #[物品的描述]***\r\n"},
        {"LoneLineEnd", "\r\n", "  - ''  #[物品的描述]***\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(n::lore_box, c.lore);
        // The lore lines stand between a key line and a closing line of their own, both written
        // once however many pieces there are.
        EXPECT_TEXT_EQ(std::string(header) + "  Lore:  #[设置物品的描述[可多行]]***\r\n" + c.lines + "#[物品描述内容]***\r\n",
                       preview());
    }
}

TEST_F(ItemPagesTest, AttributeGoesToTheSlotOfTheCombo)
{
    // The tab shows 头部 while the combo says ALL: the line goes to ALL.
    editor.page_control(n::attribute_display_pages).user_choose(3);
    type(n::attribute_value_box, "100%");
    click(n::attribute_add_button);
    // The display line is put together from the slot's text, the attribute's label and the typed
    // value, while the YAML line carries the attribute's key and repeats the label in its tag.
    EXPECT_EQ(items(attribute_slots[0].display_list),
              Items {"槽位名：放在任意位置时激活属性 属性名：物品的左键间隔[攻击速度] 数值：100%"});
    EXPECT_EQ(items(attribute_slots[0].yaml_list), Items {"      AttackSpeed: 100%  #物品的左键间隔[攻击速度]***"});
    EXPECT_TRUE(items(attribute_slots[3].display_list).empty());

    // Choosing a slot shows its page; the value box keeps its text.
    choose(n::attribute_slot_combo, 1);
    // The link runs one way: the combo moves the tab, but choosing tab 3 above left the combo on
    // its row.
    EXPECT_EQ(editor.page_control(n::attribute_display_pages).current(), 1);
    choose(n::attribute_name_combo, 3);
    type(n::attribute_value_box, "3-5");
    // Clicked twice on purpose: an equal line is added again, not merged with the first.
    click(n::attribute_add_button);
    click(n::attribute_add_button);
    EXPECT_EQ(editor.edit_box(n::attribute_value_box).text(), "3-5");
    EXPECT_EQ(items(attribute_slots[1].yaml_list),
              (Items {"      Damage: 3-5  #物品的攻击力[攻击伤害]***", "      Damage: 3-5  #物品的攻击力[攻击伤害]***"}));
    // Slots without lines write no block at all. ALL and MAINHAND come in table order, each with
    // its own closing line.
    EXPECT_TEXT_EQ(std::string(header) + "  Attributes:  #[设置物品原版属性]***\r\n"
                                         "    ALL:  #[放在任意位置时激活属性]***\r\n"
                                         "      AttackSpeed: 100%  #物品的左键间隔[攻击速度]***\r\n"
                                         "#[放在任意位置时激活属性内容]***\r\n"
                                         "    MAINHAND:  #[主手手持物品时激活属性]***\r\n"
                                         "      Damage: 3-5  #物品的攻击力[攻击伤害]***\r\n"
                                         "      Damage: 3-5  #物品的攻击力[攻击伤害]***\r\n"
                                         "#[主手手持物品时激活属性内容]***\r\n",
                   preview());

    // An empty value adds nothing but still rebuilds.
    type(n::attribute_value_box, "");
    // Blanked so that the header at the start of the preview proves a rebuild, even though the
    // lists did not change.
    editor.edit_box(n::preview_box).set_text("");
    click(n::attribute_add_button);
    EXPECT_EQ(items(attribute_slots[1].display_list).size(), 2U);
    EXPECT_EQ(preview().rfind(header, 0), 0U);
}

TEST_F(ItemPagesTest, AttributeDeleteRemovesTheSelectedLineOfEverySlot)
{
    type(n::attribute_value_box, "1");
    // The attribute combo still stands on row 0 here, so ALL gets two AttackSpeed lines and slots
    // 4 and 6 get one each.
    for (int slot : {0, 0, 4, 6}) {
        choose(n::attribute_slot_combo, slot);
        click(n::attribute_add_button);
    }
    choose(n::attribute_name_combo, 1);
    choose(n::attribute_slot_combo, 0);
    click(n::attribute_add_button);  // ALL now holds AttackSpeed, AttackSpeed, Armor
    // Each slot's display list has its own selection, and one delete click acts on all of them.
    // Index 2 of ALL is the Armor line; index 0 of slot 6 is its only line.
    editor.list_box(attribute_slots[0].display_list).user_select(2);
    editor.list_box(attribute_slots[6].display_list).user_select(0);
    click(n::attribute_delete_button);
    EXPECT_EQ(items(attribute_slots[0].yaml_list).size(), 2U);
    // That AttackSpeed is now last shows that the Armor line went and not one of the equal lines
    // before it.
    EXPECT_EQ(items(attribute_slots[0].yaml_list).back(), "      AttackSpeed: 1  #物品的左键间隔[攻击速度]***");
    EXPECT_EQ(items(attribute_slots[0].display_list).size(), 2U);
    EXPECT_TRUE(items(attribute_slots[6].yaml_list).empty());
    EXPECT_TRUE(items(attribute_slots[6].display_list).empty());
    EXPECT_EQ(items(attribute_slots[4].yaml_list).size(), 1U);  // nothing selected there
    // Slot 6 has lost its only line, so its block must leave the preview, key line included.
    EXPECT_EQ(preview().find("FEET"), std::string::npos);

    click(n::attribute_clear_button);
    // Clear reaches the lists of all slots, not just the slot the combo stands on.
    for (const AttributeSlot& slot : attribute_slots) {
        EXPECT_TRUE(items(slot.display_list).empty()) << slot.key;
        EXPECT_TRUE(items(slot.yaml_list).empty()) << slot.key;
    }
    EXPECT_TEXT_EQ(std::string(header), preview());
}

TEST_F(ItemPagesTest, YesNoAndValueOptions)
{
    choose(n::option_yes_no_combo, 3);
    click(n::option_yes_no_add_button);
    // The combo stays on its row, so the same key is added once as true and once as false. The
    // page keeps both lines and does not replace the first.
    editor.radio_box(n::option_no_radio).user_click();
    click(n::option_yes_no_add_button);
    choose(n::option_value_combo, 3);
    click(n::option_value_add_button);  // empty value: nothing
    type(n::option_value_box, "0,255,0");
    click(n::option_value_add_button);
    // Yes/no options and value options share one pair of lists, in the order of the clicks.
    EXPECT_EQ(items(n::option_display_list),
              (Items {"是否隐藏标签 是或否： 是", "是否隐藏标签 是或否： 否", "[可染色物品]R,G,B 数值：0,255,0"}));
    EXPECT_EQ(items(n::option_yaml_list), (Items {"    HideFlags: true  #[是否隐藏标签]***", "    HideFlags: false  #[是否隐藏标签]***", "    Color: 0,255,0  #[[可染色物品]R,G,B]***"}));

    // The selection is made in the visible list, and its index is used for the hidden YAML list
    // too. Both lists must therefore lose entry 1 together.
    editor.list_box(n::option_display_list).user_select(1);
    click(n::option_delete_button);
    EXPECT_EQ(items(n::option_yaml_list),
              (Items {"    HideFlags: true  #[是否隐藏标签]***", "    Color: 0,255,0  #[[可染色物品]R,G,B]***"}));
    EXPECT_EQ(items(n::option_display_list), (Items {"是否隐藏标签 是或否： 是", "[可染色物品]R,G,B 数值：0,255,0"}));

    // Without a selection a delete removes nothing.
    editor.list_box(n::option_display_list).set_selected(-1);
    click(n::option_delete_button);
    EXPECT_EQ(items(n::option_yaml_list).size(), 2U);

    click(n::option_clear_button);
    EXPECT_TRUE(items(n::option_yaml_list).empty());
    EXPECT_TRUE(items(n::option_display_list).empty());
    EXPECT_TEXT_EQ(std::string(header), preview());
}

TEST_F(ItemPagesTest, DyeColourCopyAndPlayerHeadSite)
{
    choose(n::dye_colour_combo, 6);
    // A marker text that any rebuild would overwrite. It is still there after the copy and after
    // the site button, so neither of them rebuilds the preview.
    editor.edit_box(n::preview_box).set_text("untouched");
    click(n::dye_colour_copy_button);
    EXPECT_EQ(program.desktop.clipboard, "LIGHT_BLUE");
    EXPECT_EQ(preview(), "untouched");

    // A clipboard that cannot be opened is passed over silently.
    program.desktop.clipboard_available = false;
    choose(n::dye_colour_combo, 14);
    click(n::dye_colour_copy_button);
    EXPECT_TRUE(program.desktop.messages.empty());

    // Opened again first, so that the unchanged text below is due to the missing selection and not
    // to a closed clipboard. It also shows that row 14 was never copied.
    program.desktop.clipboard_available = true;
    editor.combo_box(n::dye_colour_combo).set_selected(-1);
    click(n::dye_colour_copy_button);
    EXPECT_EQ(program.desktop.clipboard, "LIGHT_BLUE");

    click(n::player_head_site_button);
    EXPECT_EQ(program.desktop.opened_urls, Items {std::string(settings::player_heads_url)});
    EXPECT_EQ(preview(), "untouched");
}

TEST_F(ItemPagesTest, EnchantmentsAndPotionEffects)
{
    choose(n::enchant_combo, 38);
    click(n::enchant_add_button);  // empty level: nothing
    type(n::enchant_level_box, "1");
    click(n::enchant_add_button);
    EXPECT_EQ(items(n::enchant_display_list), Items {"[水下速掘]加快水下挖掘速度[5倍] 附魔等级[数值]：1"});
    EXPECT_EQ(items(n::enchant_yaml_list), Items {"  - WATER_WORKER:1  #[[水下速掘]加快水下挖掘速度[5倍]]***"});

    choose(n::potion_combo, 21);
    // The duration alone is not enough: an effect is added only when both boxes hold text. The
    // level -1 is accepted, as negative levels are valid input here.
    type(n::potion_duration_box, "600");
    click(n::potion_add_button);  // empty level: nothing
    type(n::potion_level_box, "-1");
    click(n::potion_add_button);
    type(n::potion_duration_box, "");
    click(n::potion_add_button);  // empty duration: nothing
    EXPECT_EQ(items(n::potion_display_list), Items {"状态效果名：[夜视] 持续时间[数值]：600 等级[数值]：-1"});
    EXPECT_EQ(items(n::potion_yaml_list), Items {"  - NIGHT_VISION 600 -1  #[夜视]***"});
    // Enchantments are written before potion effects, each section between its own key line and
    // closing line.
    EXPECT_TEXT_EQ(std::string(header) + "  Enchantments:  #[设置物品附魔[/物品/附魔]]***\r\n"
                                         "  - WATER_WORKER:1  #[[水下速掘]加快水下挖掘速度[5倍]]***\r\n"
                                         "#[设置物品附魔[/物品/附魔]内容]***\r\n"
                                         "  PotionEffects:  #[设置药水瓶与药水箭所携带的状态效果]***\r\n"
                                         "  - NIGHT_VISION 600 -1  #[夜视]***\r\n"
                                         "#[设置药水瓶与药水箭所携带的状态效果内容]***\r\n",
                   preview());

    editor.list_box(n::enchant_display_list).user_select(0);
    click(n::enchant_delete_button);
    editor.list_box(n::potion_display_list).user_select(0);
    click(n::potion_delete_button);
    EXPECT_TRUE(items(n::enchant_yaml_list).empty());
    EXPECT_TRUE(items(n::potion_yaml_list).empty());
    EXPECT_TEXT_EQ(std::string(header), preview());
}

TEST_F(ItemPagesTest, ClearOperationsEmptyBothListsAndRebuild)
{
    struct Case {
        const char* name;
        ui::ListBoxName display;
        ui::ListBoxName yaml;
        ui::ButtonName clear;
    };
    const Case cases[] = {
        {"Options", n::option_display_list, n::option_yaml_list, n::option_clear_button},
        {"Enchantments", n::enchant_display_list, n::enchant_yaml_list, n::enchant_clear_button},
        {"PotionEffects", n::potion_display_list, n::potion_yaml_list, n::potion_clear_button},
        {"Attributes", attribute_slots[5].display_list, attribute_slots[5].yaml_list, n::attribute_clear_button},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lines are put straight into the lists, so a failure here points at the clear button
        // and not at an add button. The texts match no table row, which clearing must not care
        // about.
        editor.list_box(c.display).add_item("d");
        editor.list_box(c.yaml).add_item("  y");
        editor.edit_box(n::preview_box).set_text("");
        click(c.clear);
        EXPECT_TRUE(items(c.display).empty());
        EXPECT_TRUE(items(c.yaml).empty());
        EXPECT_TEXT_EQ(std::string(header), preview());
    }
}

TEST_F(ItemPagesTest, HoverTipsFollowTheComboRow)
{
    struct Case {
        const char* name;
        ui::ComboBoxName combo;
        int row;
        std::string tip;
    };
    const std::string open = "<font color = #D98719><b>";
    const std::string close = "</font></b>";
    // Each paragraph of a tip is wrapped in its own opening and closing tags. The Value case has
    // three of them joined by CR LF.
    const Case cases[] = {
        {"Attribute", n::attribute_name_combo, 3, open + "[设置物品的攻击力.][会覆盖原物品的攻击力][1 伤害 = 0.5颗心]" + close},
        {"Potion", n::potion_combo, 0,
         open + "效果：[每级提供2黄心][若为负数则效果存在时无效, 结束后获得][等级绝对值x2 点黄心]" + close},
        {"YesNo", n::option_yes_no_combo, 4, open + "[相同的此物品是否无法堆叠][默认设为否]" + close},
        {"Value", n::option_value_combo, 3,
         open + "[可染色物品][Color: R,G,B][举例：Color: 0,255,0]" + close + "\r\n" + open + "[仅作用于皮革装备与旗帜][从 MM 4.14.0起, 支持随机值, 格式:][Color: 0to255 10to255 20to255]" + close + "\r\n" + open + "[可用的颜色名:]" + close},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.combo, c.row);
        // The tip is attached when the mouse hovers, not when the row is chosen, so the hover must
        // follow the choice.
        editor.control(c.combo).user_hover();
        EXPECT_EQ(tip(c.combo), c.tip);
        // With no selection the tip attached before stays.
        editor.combo_box(c.combo).set_selected(-1);
        editor.control(c.combo).user_hover();
        EXPECT_EQ(tip(c.combo), c.tip);
    }
}

}  // namespace
}  // namespace mm::item_editor
