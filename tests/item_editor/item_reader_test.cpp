/*
 * Drops item files on the editor window and checks what the reader makes of them: which controls
 * it fills, which messages it posts and what the preview holds afterwards. The usual path is to
 * write a file, drop it through the shared reader fixture and look at the controls; round trips
 * feed the generated preview back in as a file. The header line decides the course: with it the
 * pages are reset before reading, without it sections are added to what is already there. Tests
 * that need a full editor fill it through the pages' own add buttons and compare snapshots of the
 * pages taken before and after.
 */
#include "item_editor/item_reader.h"

#include "common/encoding.h"
#include "item_editor/item_names.h"
#include "item_editor/item_tables.h"
#include "item_editor/item_text.h"
#include "reader/reader_test_support.h"
#include "support/case_name.h"
#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/text_diff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

namespace names = mm::item_editor::item_names;
using mm::item_editor::attribute_slots;
using mm::item_editor::hide_flags;
using mm::item_editor::item_header_line;
using mm::test::crlf_lines;

// Posted when the file holds the exact header line. A file without that line gets the warning
// below in its place, and is read all the same.
constexpr std::string_view load_message = "物品配置文件载入成功,开始分析文件";
constexpr std::string_view warning = "未检测到正确的本辅助生成的物品配置";

// Every list of the item pages, display and YAML.
std::vector<mm::ui::ListBoxName> item_lists()
{
    std::vector<mm::ui::ListBoxName> lists;
    for (const auto& slot : attribute_slots) {
        lists.push_back(slot.display_list);
        lists.push_back(slot.yaml_list);
    }
    // These three list pairs have no table to loop over, so a new pair on the item pages must be
    // added here to be covered by the snapshots.
    for (const mm::ui::ListBoxName list : {names::option_display_list, names::option_yaml_list, names::enchant_display_list,
                                           names::enchant_yaml_list, names::potion_display_list, names::potion_yaml_list})
        lists.push_back(list);
    return lists;
}

// What a user sees on the item pages: every base box, every list, every hidden-flag radio box.
struct ItemPagesState {
    // Keyed by control name, so that a failing check can print which control differs.
    std::map<std::string, std::string> boxes;
    std::map<std::string, std::vector<std::string>> lists;
    std::map<std::string, bool> radios;
    // Compares all three maps, so two states are equal only if every box, list entry and radio box
    // agrees.
    bool operator==(const ItemPagesState&) const = default;
};

// Copies the texts and items out of the controls, so a state taken before a drop is unaffected by
// what the drop changes.
ItemPagesState state_of(const mm::ui::Window& window)
{
    ItemPagesState state;
    for (const auto& field : mm::item_editor::item_base_fields)
        state.boxes[std::string(field.box.text())] = window.edit_box(field.box).text();
    // The lore box is not one of the base fields and is read separately.
    state.boxes[std::string(names::lore_box.text())] = window.edit_box(names::lore_box).text();
    for (const mm::ui::ListBoxName list : item_lists())
        state.lists[std::string(list.text())] = mm::test::items_of(window.list_box(list));
    for (const auto& flag : hide_flags) {
        // Both boxes of a pair are recorded, so a pair with both or neither checked shows up as a
        // difference.
        state.radios[std::string(flag.show_radio.text())] = window.radio_box(flag.show_radio).checked();
        state.radios[std::string(flag.hide_radio.text())] = window.radio_box(flag.hide_radio).checked();
    }
    return state;
}

// Adds typing, choosing and clicking to the shared reader fixture. The control name's type picks
// the overload of click, radio box or button.
class ItemReader : public ::testing::Test, public mm::test::ReaderFixture {
protected:
    void type(mm::ui::EditBoxName box, std::string text) { window.edit_box(box).user_type(std::move(text)); }
    void choose(mm::ui::ComboBoxName combo, int index) { window.combo_box(combo).user_choose(static_cast<int>(index)); }
    void click(mm::ui::RadioBoxName radio) { window.radio_box(radio).user_click(); }
    void click(mm::ui::ButtonName button) { window.button(button).user_click(); }

    // Fills every base field and the lore, and adds every row of every table through the pages'
    // own add buttons; `hidden_parity` picks which hidden flags are set (even or odd rows).
    void fill_every_row(int hidden_parity)
    {
        type(names::name_box, "神剑");
        int n = 0;
        for (const auto& field : mm::item_editor::item_base_fields) {
            // The other fields get numbered texts, 值1, 值2 and so on. As no two are equal, a value
            // read into the wrong box is noticed.
            if (field.box != names::name_box)
                type(field.box, "值" + std::to_string(++n));
        }
        // Ends in CR LF because the reader gives every piece a line end. Without the last one the
        // text read back would be longer than the text typed, and the states would differ.
        type(names::lore_box, "第一行 &a彩色\r\n\r\n第三行\r\n");
        for (std::size_t s = 0; s < attribute_slots.size(); ++s) {
            choose(names::attribute_slot_combo, static_cast<int>(s));
            for (std::size_t a = 0; a < mm::item_editor::item_attributes.size(); ++a) {
                choose(names::attribute_name_combo, static_cast<int>(a));
                // Slot and attribute index are both in the value: slot 2 with attribute 3 gets
                // 2-3%. A line that lands in the wrong slot or under the wrong attribute is
                // therefore visible.
                type(names::attribute_value_box, std::to_string(s) + "-" + std::to_string(a) + "%");
                click(names::attribute_add_button);
            }
        }
        for (std::size_t k = 0; k < mm::item_editor::item_yes_no_options.size(); ++k) {
            choose(names::option_yes_no_combo, static_cast<int>(k));
            // Clicked in every round, because the round before left the pair on no.
            click(names::option_yes_radio);
            click(names::option_yes_no_add_button);
            click(names::option_no_radio);
            click(names::option_yes_no_add_button);
        }
        for (std::size_t k = 0; k < mm::item_editor::item_value_options.size(); ++k) {
            choose(names::option_value_combo, static_cast<int>(k));
            // The row index is the middle number, so row 3 gets 0,3,255.
            type(names::option_value_box, "0," + std::to_string(k) + ",255");
            click(names::option_value_add_button);
        }
        for (std::size_t k = 0; k < mm::item_editor::enchantments.size(); ++k) {
            choose(names::enchant_combo, static_cast<int>(k));
            type(names::enchant_level_box, std::to_string(k + 1));
            click(names::enchant_add_button);
        }
        for (std::size_t k = 0; k < mm::item_editor::potion_effects.size(); ++k) {
            choose(names::potion_combo, static_cast<int>(k));
            type(names::potion_duration_box, std::to_string(20 * (k + 1)));
            type(names::potion_level_box, std::to_string(k % 3 - 1));
            click(names::potion_add_button);
        }
        for (std::size_t i = 0; i < hide_flags.size(); ++i) {
            // Parity 0 hides rows 0, 2, 4 and so on, parity 1 the rows between. Only hide boxes
            // are clicked, so the pairs must stand on show beforehand.
            if (static_cast<int>(i % 2) == hidden_parity)
                click(hide_flags[i].hide_radio);
        }
    }

    std::size_t count_messages(std::string_view text) const
    {
        // Counts whole messages equal to the text, not messages that contain it.
        return static_cast<std::size_t>(std::count(program.desktop.messages.begin(), program.desktop.messages.end(), text));
    }

    // The messages other than the load message and the warning.
    std::vector<std::string> other_messages() const
    {
        // What is left is mainly the report about content that was not recognised, so an empty
        // result means the file was read completely.
        std::vector<std::string> out;
        for (const std::string& m : program.desktop.messages) {
            if (m != load_message && m != warning)
                out.push_back(m);
        }
        return out;
    }

    // Without a line end, so a test that joins it to a body has to add CR LF itself.
    const std::string header = std::string(item_header_line);
};

TEST_F(ItemReader, EveryTableRowRoundTripsThroughAFile)
{
    // The two rounds together put each flag once on hide and once on show in a file.
    for (int parity : {0, 1}) {
        SCOPED_TRACE(parity);
        program.desktop.messages.clear();
        fill_every_row(parity);
        const ItemPagesState filled = state_of(window);
        const std::string saved = item_preview();
        // Stops here if the fill had no effect, as an empty item would pass the round trip without
        // testing anything.
        ASSERT_NE(saved, crlf_lines({item_header_line}));

        // A file with the header alone empties the pages.
        drop_item_file(write_file("empty.yml", crlf_lines({item_header_line})));
        const ItemPagesState emptied = state_of(window);
        for (const auto& [list, items] : emptied.lists)
            EXPECT_TRUE(items.empty()) << list;
        for (const auto& [box, text] : emptied.boxes)
            EXPECT_EQ(text, "") << box;
        for (const auto& flag : hide_flags)
            EXPECT_TRUE(emptied.radios.at(std::string(flag.show_radio.text()))) << flag.flag;

        drop_item_file(write_file("神剑.yml", saved));
        // The preview shows that the text survives. The state check after it also covers the
        // display lines, which the reader has to work out from the file because they are not
        // stored in it.
        EXPECT_TEXT_EQ(saved, item_preview());
        EXPECT_TRUE(state_of(window) == filled);
        // One for the empty file and one for the full one, since both carry the header.
        EXPECT_EQ(count_messages(load_message), 2u);
        // GoogleTest evaluates the streamed part only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(other_messages().empty()) << other_messages().front();

        // Brings the lists back to empty and the flags back to show, which the next fill depends
        // on. The load message it posts is dropped by the clear at the top of the loop.
        drop_item_file(write_file("empty.yml", crlf_lines({item_header_line})));
    }
}

// Blanks that a hand edit left after the tags change no value (lore lines included): the pages
// read as from the file itself, the YAML lines keeping the blanks as read.
TEST_F(ItemReader, BlanksAfterTheTagsChangeNoValue)
{
    fill_every_row(1);
    // Replaces the lore of the fill with one that has quotes of its own, so the blanks are tried
    // together with an inner quote.
    type(names::lore_box, "第一行 'a'\r\n\r\n第三行\r\n");
    const ItemPagesState filled = state_of(window);
    const std::string saved = item_preview();
    drop_item_file(write_file("空格.yml", mm::test::with_blanks_after_tags(saved)));
    const ItemPagesState read = state_of(window);
    for (const auto& [box, text] : filled.boxes)
        EXPECT_EQ(read.boxes.at(box), text) << box;
    EXPECT_EQ(read.radios, filled.radios);
    // The YAML lines keep the blanks they were read with, so they are trimmed before the
    // comparison. Boxes and radio boxes are compared untrimmed above, as no blank may reach them.
    for (const auto& [list, items] : filled.lists)
        EXPECT_EQ(mm::test::without_blanks_at_ends(read.lists.at(list)), items) << list;
    // The builder copies the YAML lines with their blanks into the preview, hence the trimming
    // here too.
    EXPECT_TEXT_EQ(saved, mm::test::without_blanks_at_line_ends(item_preview()));
}

// What the parse buffer holds when the name box is written, which the reader does from its lines.
class BufferAtNameWrite final : public mm::ui::WindowObserver {
public:
    // Runs while the reader is still at work, which is the only moment the buffer can be seen
    // filled: the test finds it empty after the drop. A later text change of the name box would
    // overwrite what was seen.
    void control_changed(const mm::ui::Control& control, mm::ui::ChangeKind what) override
    {
        if (control.name() == names::name_box.text() && what == mm::ui::ChangeKind::Text)
            seen = control.window().edit_box(mm::reader::reader_names::parse_buffer).text();
    }
    std::string seen;
};

TEST_F(ItemReader, MatchResetsAndBringsTheItemPagesToTheFront)
{
    // The dropped file has no Id line, so an empty box afterwards can come only from the reset.
    type(names::id_box, "OLD");
    window.page_control(names::item_pages).set_current(3);
    window.radio_box("读取配置项物品配置单选框").set_checked(true);
    BufferAtNameWrite buffer;
    window.add_observer(&buffer);
    drop_item_file(write_file("a.yml", crlf_lines({item_header_line, "剑:  #[内部名]***"})));
    // The observer is a local object and the window outlives it, so it has to be taken off before
    // the test returns.
    window.remove_observer(&buffer);
    EXPECT_EQ(text(names::id_box), "");
    EXPECT_EQ(text(names::name_box), "剑");
    // The item pages sit inside outer page controls, so all of them have to be turned for the
    // pages to be seen, and the item pages themselves go back to their first tab.
    EXPECT_EQ(window.page_control("整体高级选择夹").current(), 1);
    EXPECT_EQ(window.page_control("预览配置高级选择夹").current(), 1);
    EXPECT_EQ(window.page_control(names::item_pages).current(), 0);
    EXPECT_EQ(program.desktop.messages, std::vector<std::string> {std::string(load_message)});
    // The parse buffer holds the file while it is read, and nothing once the read is over.
    EXPECT_EQ(buffer.seen, crlf_lines({item_header_line, "剑:  #[内部名]***"}));
    EXPECT_EQ(text(mm::reader::reader_names::parse_buffer), "");
}

// One file and whether its header line counts. The name becomes part of the test's name.
struct HeaderCase {
    const char* name;
    std::string file;
    bool matches;
};

class ItemHeader : public ::testing::TestWithParam<HeaderCase>, public mm::test::ReaderFixture { };

TEST_P(ItemHeader, OnlyTheExactLineMatchesOnAnyLine)
{
    window.edit_box(names::id_box).user_type("OLD");
    window.page_control(names::item_pages).set_current(2);
    drop_item_file(write_file("h.yml", GetParam().file));
    // The name line is read either way.
    EXPECT_EQ(text(names::name_box), "剑");
    if (GetParam().matches) {
        EXPECT_EQ(text(names::id_box), "");
        EXPECT_EQ(window.page_control(names::item_pages).current(), 0);
        // Fatal, because front() needs at least one message. Only the first is compared: a file
        // with lines before the header also gets a report about them.
        ASSERT_FALSE(program.desktop.messages.empty());
        EXPECT_EQ(program.desktop.messages.front(), load_message);
    } else {
        // Without a match there is no reset, the open tab stays, and the warning is the only
        // message.
        EXPECT_EQ(text(names::id_box), "OLD");
        EXPECT_EQ(window.page_control(names::item_pages).current(), 2);
        EXPECT_EQ(program.desktop.messages, std::vector<std::string> {std::string(warning)});
    }
}

// The header may stand on any line, even the last one without a line end, but the whole line must
// be equal. One trailing blank, a lower-case m or the header of a mob file is enough to miss it.
INSTANTIATE_TEST_SUITE_P(
    Files, ItemHeader,
    ::testing::Values(
        HeaderCase {"FirstLine", crlf_lines({item_header_line, "剑:  #[内部名]***"}), true},
        HeaderCase {"ThirdLine", crlf_lines({"# 手写的说明", "", item_header_line, "剑:  #[内部名]***"}), true},
        HeaderCase {"LastLineWithoutLineEnd", "剑:  #[内部名]***\r\n" + std::string(item_header_line), true},
        HeaderCase {"TrailingBlank", crlf_lines({std::string(item_header_line) + " ", "剑:  #[内部名]***"}), false},
        HeaderCase {"OtherLetterCase", crlf_lines({"#**mythicmobs物品配置生成**禁止删除本行**检测用**", "剑:  #[内部名]***"}), false},
        HeaderCase {"MobHeader", crlf_lines({"#**Mythicmobs生物实体生成**禁止删除本行**检测用**", "剑:  #[内部名]***"}), false}),
    mm::test::CaseName());

TEST_F(ItemReader, MobFileReadsOnWithoutResetAndEmptiesTheDisplayName)
{
    type(names::id_box, "OLD");
    type(names::display_box, "旧显示名");
    type(names::enchant_level_box, "2");
    click(names::enchant_add_button);
    const std::string mob = crlf_lines({"#**Mythicmobs生物实体生成**禁止删除本行**检测用**", "骷髅王:  #[实体名]***",
                                        "  Type: SKELETON  #[种类=骷髅]***", "  Display: '骷髅王'  #[实体显示名]***",
                                        "  Health: 100  #[实体血量]***"});
    drop_item_file(write_file("骷髅王.yml", mob));
    // The lines of a mob file are not reported as unrecognised: without the header the warning is
    // all the user gets.
    EXPECT_EQ(program.desktop.messages, std::vector<std::string> {std::string(warning)});
    EXPECT_EQ(text(names::id_box), "OLD");
    // The Display key is the same for mobs and items but the tag differs, so the old name is
    // cleared and no new one is found. The name box stays empty because 实体名 is not the tag of an
    // item's name line.
    EXPECT_EQ(text(names::display_box), "");
    EXPECT_EQ(text(names::name_box), "");
    // The enchantment added by hand is still there, as no reset took place.
    EXPECT_EQ(items(names::enchant_yaml_list).size(), 1u);
    // The builder runs last: the preview is the item text of the controls, not the file.
    EXPECT_TEXT_EQ(crlf_lines({item_header_line, "  Id: OLD  #[物品ID]***", "  Enchantments:  #[设置物品附魔[/物品/附魔]]***",
                               "  - ARROW_DAMAGE:2  #[[力量]增加箭矢命中后的伤害]***", "#[设置物品附魔[/物品/附魔]内容]***"}),
                   item_preview());
}

// The key that must open a line is "  Display: ", without the quote of the start marker.
TEST_F(ItemReader, UnquotedDisplayLineStillEmptiesTheDisplayName)
{
    type(names::display_box, "旧显示名");
    drop_item_file(write_file("u.yml", crlf_lines({"骷髅王:  #[实体名]***", "  Display: 骷髅王  #[实体显示名]***"})));
    EXPECT_EQ(text(names::display_box), "");
}

// Holds no header, so one test can put it in front and another can load the body bare. Each
// section is complete, from key line to closing line.
const std::string sections_body = crlf_lines({
    "  Options:  #[设置物品选项[等同于原版的NBT]]***",
    "    Unbreakable: true  #[是否无法损坏[无限耐久度]]***",
    "#[设置物品选项[等同于原版的NBT]内容]***",
    "  Enchantments:  #[设置物品附魔[/物品/附魔]]***",
    "  - DAMAGE_ALL:5  #[[锋利]增加武器对所有实体的伤害[1.25/级]]***",
    "#[设置物品附魔[/物品/附魔]内容]***",
    "  Hide:  #[隐藏指定NBT]***",
    "  - DYE  #[隐藏：染色]***",
    "#[隐藏指定NBT内容]***",
});

TEST_F(ItemReader, SameFileTwiceGivesTheSameLists)
{
    const auto path = write_file("a.yml", std::string(header) + "\r\n" + sections_body);
    drop_item_file(path);
    const ItemPagesState once = state_of(window);
    drop_item_file(path);
    // The header makes the second load reset first, so the lists are replaced and do not grow.
    EXPECT_TRUE(state_of(window) == once);
    EXPECT_EQ(items(names::enchant_display_list),
              std::vector<std::string> {"[锋利]增加武器对所有实体的伤害[1.25/级] 附魔等级[数值]：5"});
    EXPECT_EQ(items(names::option_display_list), std::vector<std::string> {"是否无法损坏[无限耐久度] 是或否： 是"});
    // The line for DYE belongs to row 3 of the hide flags. Reading it must switch the pair, not
    // just check one of its boxes.
    EXPECT_TRUE(window.radio_box(hide_flags[3].hide_radio).checked());
    EXPECT_FALSE(window.radio_box(hide_flags[3].show_radio).checked());
}

TEST_F(ItemReader, FileWithoutHeaderTwiceAppendsEverySectionTwice)
{
    const auto path = write_file("a.yml", sections_body);
    drop_item_file(path);
    drop_item_file(path);
    EXPECT_EQ(program.desktop.messages, (std::vector<std::string> {std::string(warning), std::string(warning)}));
    // Both copies stay: lines equal to existing ones are not filtered out.
    EXPECT_EQ(items(names::option_yaml_list), (std::vector<std::string>(2, "    Unbreakable: true  #[是否无法损坏[无限耐久度]]***")));
    EXPECT_EQ(items(names::option_display_list).size(), 2u);
    EXPECT_EQ(items(names::enchant_yaml_list),
              (std::vector<std::string>(2, "  - DAMAGE_ALL:5  #[[锋利]增加武器对所有实体的伤害[1.25/级]]***")));
    // The display list grows with the YAML list, which keeps the entries of both at the same
    // index.
    EXPECT_EQ(items(names::enchant_display_list).size(), 2u);
}

// A file body and the one list it is judged by. The other lists are not looked at in that case.
struct SectionCase {
    const char* name;
    std::vector<std::string> body;  // the lines after the header line
    mm::ui::ListBoxName list;
    std::vector<std::string> expected;
};

class ItemSections : public ::testing::TestWithParam<SectionCase>, public mm::test::ReaderFixture { };

TEST_P(ItemSections, ReadAsTheirRulesSay)
{
    // The header always goes first, so each case starts from reset pages and its expected list is
    // complete.
    std::string file = crlf_lines({item_header_line});
    for (const std::string& line : GetParam().body)
        file += line + "\r\n";
    drop_item_file(write_file("s.yml", file));
    EXPECT_EQ(items(GetParam().list), GetParam().expected);
}

// Labels for enchantments and attributes come from the tag in the file, so a hand-edited tag is
// what the page shows. Options and potion effects need a table row; a line without one is shown as
// it stands, less its indentation. An attribute block needs the Attributes line above it, and a
// section without its closing line is not read. In GLOWING G 1 the duration equals the key's last
// letter, yet must be read as G and not be found inside the key.
INSTANTIATE_TEST_SUITE_P(
    Files, ItemSections,
    ::testing::Values(
        SectionCase {"HandEditedEnchantmentComment",
                     {"  Enchantments:  #[设置物品附魔[/物品/附魔]]***", "  - DAMAGE_ALL:5  #[我的锋利]***",
                      "#[设置物品附魔[/物品/附魔]内容]***"},
                     names::enchant_display_list,
                     {"我的锋利 附魔等级[数值]：5"}},
        SectionCase {"AttributeNameFromTheComment",
                     {"  Attributes:  #[设置物品原版属性]***", "    HEAD:  #[头部戴着物品时激活属性]***",
                      "      Damage: 3-5  #锋刃***", "#[头部戴着物品时激活属性内容]***"},
                     attribute_slots[3].display_list,
                     {"槽位名：头部戴着物品时激活属性 属性名：锋刃 数值：3-5"}},
        SectionCase {"AttributeBlockWithoutAttributesHeader",
                     {"    ALL:  #[放在任意位置时激活属性]***", "      Damage: 3  #物品的攻击力[攻击伤害]***",
                      "#[放在任意位置时激活属性内容]***"},
                     attribute_slots[0].yaml_list,
                     {}},
        SectionCase {"OptionLinesOfNoRowShowThemselves",
                     {"  Options:  #[设置物品选项[等同于原版的NBT]]***", "    Repairable: yes  #[是否将附魔/修复成本设为 已达到上限]***",
                      "    Glowing: true  #[发光]***", "    Color: 1,2,3  #[[可染色物品]R,G,B]***",
                      "#[设置物品选项[等同于原版的NBT]内容]***"},
                     names::option_display_list,
                     {"Repairable: yes  #[是否将附魔/修复成本设为 已达到上限]***", "Glowing: true  #[发光]***",
                      "[可染色物品]R,G,B 数值：1,2,3"}},
        SectionCase {"PotionLinesOfNoRowShowThemselves",
                     {"  PotionEffects:  #[设置药水瓶与药水箭所携带的状态效果]***", "  - FLYING 200 1  #[飞行]***",
                      "  - NIGHT_VISION 600 1  #[随便写]***", "#[设置药水瓶与药水箭所携带的状态效果内容]***"},
                     names::potion_display_list,
                     {"- FLYING 200 1  #[飞行]***", "状态效果名：[夜视] 持续时间[数值]：600 等级[数值]：1"}},
        SectionCase {"PotionDurationThatEndsTheKey",
                     {"  PotionEffects:  #[设置药水瓶与药水箭所携带的状态效果]***", "  - GLOWING G 1  #[发光]***",
                      "#[设置药水瓶与药水箭所携带的状态效果内容]***"},
                     names::potion_display_list,
                     {"状态效果名：[发光] 持续时间[数值]：G 等级[数值]：1"}},
        SectionCase {"SectionWithoutEndMarker",
                     {"  Enchantments:  #[设置物品附魔[/物品/附魔]]***", "  - DAMAGE_ALL:5  #[[锋利]增加武器对所有实体的伤害[1.25/级]]***"},
                     names::enchant_yaml_list,
                     {}}),
    mm::test::CaseName());

TEST_F(ItemReader, LinesOfNoRowKeepTheListsIndexParallel)
{
    // Glowing matches no option row while Placeable does, so the lists hold a raw line at index 0
    // and a normal one at index 1.
    drop_item_file(write_file("o.yml", crlf_lines({item_header_line, "  Options:  #[设置物品选项[等同于原版的NBT]]***", "    Glowing: true  #[发光]***", "    Placeable: false  #[是否可放置]***", "#[设置物品选项[等同于原版的NBT]内容]***"})));
    ASSERT_EQ(items(names::option_display_list).size(), items(names::option_yaml_list).size());
    // The delete button takes the index from the display list. Had the unknown line been left out
    // there, index 1 would not exist and the wrong YAML line could go.
    window.list_box(names::option_display_list).user_select(1);
    click(names::option_delete_button);
    EXPECT_EQ(items(names::option_yaml_list), std::vector<std::string> {"    Glowing: true  #[发光]***"});
    EXPECT_EQ(items(names::option_display_list), std::vector<std::string> {"Glowing: true  #[发光]***"});
    // Still written on the next rebuild, so a save keeps it.
    EXPECT_NE(item_preview().find("    Glowing: true  #[发光]***\r\n"), std::string::npos);
}

TEST_F(ItemReader, LoreKeepsAnEmptyMiddleLine)
{
    drop_item_file(write_file("l.yml", crlf_lines({item_header_line, "  Lore:  #[设置物品的描述[可多行]]***", "  - '第一行'  #[物品的描述]***", "  - ''  #[物品的描述]***", "  - '第三行'  #[物品的描述]***", "#[物品描述内容]***"})));
    // Each piece gets a line end of its own, the last one included, and the empty line in the
    // middle stays a piece.
    EXPECT_EQ(text(names::lore_box), "第一行\r\n\r\n第三行\r\n");
    // The lines of the lore block count as recognised, the empty one too, so there is no report.
    EXPECT_TRUE(other_messages().empty());
}

TEST_F(ItemReader, KeysAreCutOnlyFromTheirOwnLines)
{
    // Both lore lines contain the full text of another field's line. Only a key at the start of a
    // line may be taken as that field, so the Id stays empty and the Display line further down
    // wins over the one inside the lore.
    drop_item_file(write_file("k.yml", crlf_lines({item_header_line, "  Lore:  #[设置物品的描述[可多行]]***", "  - 'a  Id: FAKE  #[物品ID]***'  #[物品的描述]***", "  - 'b  Display: '假'  #[物品显示名]***'  #[物品的描述]***", "#[物品描述内容]***", "  Display: '真'  #[物品显示名]***"})));
    EXPECT_EQ(text(names::id_box), "");
    EXPECT_EQ(text(names::display_box), "真");
    // The inner quotes and tags are part of the text: a piece ends at the last quote and tag of
    // its line, not at the first ones.
    EXPECT_EQ(text(names::lore_box), "a  Id: FAKE  #[物品ID]***\r\nb  Display: '假'  #[物品显示名]***\r\n");
}

struct EncodingCase {
    const char* name;
    bool byte_order_mark;
    bool lf_only;
};

class ItemFileEncoding : public ::testing::TestWithParam<EncodingCase>, public mm::test::ReaderFixture { };

TEST_P(ItemFileEncoding, ReadsAsIfWrittenWithCrLfAndNoMark)
{
    // The expected text in its generated form, with CR LF and no mark. The bytes written to the
    // file are derived from it.
    const std::string generated = crlf_lines({item_header_line, "剑:  #[内部名]***", "  Id: IRON_SWORD  #[物品ID]***",
                                              "  Lore:  #[设置物品的描述[可多行]]***", "  - '锋利'  #[物品的描述]***",
                                              "#[物品描述内容]***"});
    std::string bytes = GetParam().lf_only ? mm::common::replace_text(generated, "\r\n", "\n") : generated;
    // These three bytes are the UTF-8 byte order mark. Left in the text, they would stand before
    // the header and keep its line from being equal.
    if (GetParam().byte_order_mark)
        bytes = "\xEF\xBB\xBF" + bytes;
    drop_item_file(write_file("e.yml", bytes));
    EXPECT_EQ(text(names::name_box), "剑");
    EXPECT_EQ(text(names::id_box), "IRON_SWORD");
    EXPECT_EQ(text(names::lore_box), "锋利\r\n");
    // The preview is written with CR LF whatever the file used.
    EXPECT_TEXT_EQ(generated, item_preview());
    EXPECT_EQ(program.desktop.messages, std::vector<std::string> {std::string(load_message)});
}

// The four cases are all combinations of the two switches.
INSTANTIATE_TEST_SUITE_P(Files, ItemFileEncoding,
                         ::testing::Values(EncodingCase {"CrLf", false, false}, EncodingCase {"ByteOrderMark", true, false},
                                           EncodingCase {"LfOnly", false, true}, EncodingCase {"MarkAndLf", true, true}),
                         mm::test::CaseName());

// With create false no file is written and the bytes are not used. The reason is a part of the
// expected message, not all of it.
struct UnreadableCase {
    const char* name;
    bool create;
    std::string bytes;
    std::string reason;
};

class UnreadableItemFile : public ::testing::TestWithParam<UnreadableCase>, public mm::test::ReaderFixture { };

TEST_P(UnreadableItemFile, SaysWhyAndReadsNothing)
{
    window.edit_box(names::id_box).user_type("OLD");
    const std::string preview_before = item_preview();
    const std::string buffer_before = text(mm::reader::reader_names::parse_buffer);
    // The missing file gets a path in the program directory that nothing has created.
    const auto path = GetParam().create ? write_file("u.yml", GetParam().bytes) : program.program_directory() / "缺失.yml";
    drop_item_file(path);
    ASSERT_EQ(program.desktop.messages.size(), 1u);
    const std::string& message = program.desktop.messages[0];
    // With position 0, rfind looks at the start of the message alone: it must open with the bare
    // file name, not the full path.
    EXPECT_EQ(message.rfind("无法读取配置文件“" + path.filename().string() + "”：", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    // The two invalid files begin with a correct header, so an untouched Id shows that the whole
    // content is checked before anything is reset. Preview and buffer must be unchanged for the
    // same reason.
    EXPECT_EQ(text(names::id_box), "OLD");
    EXPECT_EQ(item_preview(), preview_before);
    EXPECT_EQ(text(mm::reader::reader_names::parse_buffer), buffer_before);
}

// The bytes FF and FE occur nowhere in UTF-8. In the truncated case E5 announces a three-byte
// character and 89 is its second byte, but the file ends before the third.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableItemFile,
    ::testing::Values(
        UnreadableCase {"Missing", false, "", "文件不存在"},
        UnreadableCase {"InvalidUtf8", true, std::string(item_header_line) + "\r\n\xFF\xFE:  #[内部名]***\r\n", "文件不是有效的UTF-8文本"},
        // Cut inside a three-byte character.
        UnreadableCase {"TruncatedInsideACharacter", true, std::string(item_header_line) + "\r\n剑" + std::string("\xE5\x89"),
                        "文件不是有效的UTF-8文本"}),
    mm::test::CaseName());

TEST_F(ItemReader, DirectoryDroppedIsNotRead)
{
    drop_text(program.program_directory().string());
    // One message and no more: neither the load message nor the warning may follow for a folder.
    ASSERT_EQ(program.desktop.messages.size(), 1u);
    EXPECT_NE(program.desktop.messages[0].find("这是一个文件夹"), std::string::npos);
}

TEST_F(ItemReader, SeveralFilesDroppedReadsTheFirst)
{
    const auto first = write_file("一.yml", crlf_lines({item_header_line, "一:  #[内部名]***"}));
    const auto second = write_file("二.yml", crlf_lines({item_header_line, "二:  #[内部名]***"}));
    // A drop of several files arrives as one text with a path on each line.
    drop_text(first.string() + "\r\n" + second.string() + "\r\n");
    EXPECT_EQ(text(names::name_box), "一");
    // A single load message shows that the second file was neither read nor reported.
    EXPECT_EQ(program.desktop.messages, std::vector<std::string> {std::string(load_message)});
}

struct UnrecognisedCase {
    const char* name;
    std::string file;
};

class UnrecognisedContent : public ::testing::TestWithParam<UnrecognisedCase>, public mm::test::ReaderFixture { };

// The load message comes first and the report second, so the user learns that the file was loaded
// but that some of it was not understood. The report also has to mention saving.
TEST_P(UnrecognisedContent, IsReportedOnceAfterTheLoad)
{
    drop_item_file(write_file("x.yml", GetParam().file));
    // Fatal, because the next checks index both messages.
    ASSERT_EQ(program.desktop.messages.size(), 2u);
    EXPECT_EQ(program.desktop.messages[0], load_message);
    EXPECT_NE(program.desktop.messages[1].find("无法识别"), std::string::npos);
    EXPECT_NE(program.desktop.messages[1].find("保存时"), std::string::npos);
    // What was recognised is read all the same.
    EXPECT_EQ(text(names::name_box), "剑");
}

// Even two blank lines before the header are reported. In the truncated section the closing line
// is absent, so the whole section stays unread and counts as unrecognised.
INSTANTIATE_TEST_SUITE_P(
    Files, UnrecognisedContent,
    ::testing::Values(
        UnrecognisedCase {"HandWrittenKey", crlf_lines({item_header_line, "剑:  #[内部名]***", "  Material: IRON"})},
        UnrecognisedCase {"Comment", crlf_lines({item_header_line, "# 我的剑", "剑:  #[内部名]***"})},
        UnrecognisedCase {"TruncatedSection",
                          crlf_lines({item_header_line, "剑:  #[内部名]***", "  Enchantments:  #[设置物品附魔[/物品/附魔]]***",
                                      "  - DAMAGE_ALL:5  #[[锋利]增加武器对所有实体的伤害[1.25/级]]***"})},
        UnrecognisedCase {"LinesBeforeTheHeader", crlf_lines({"", "", item_header_line, "剑:  #[内部名]***"})}),
    mm::test::CaseName());

TEST_F(ItemReader, ResetEmptiesEveryFieldAndListButKeepsChoices)
{
    fill_every_row(0);
    // Chosen after the fill, which moves these combos itself, so rows 5 and 4 are known to be
    // selected when the reset runs.
    choose(names::enchant_combo, 5);
    choose(names::attribute_slot_combo, 4);
    mm::item_editor::reset_item_editor(window);
    const ItemPagesState state = state_of(window);
    for (const auto& [list, listed] : state.lists)
        EXPECT_TRUE(listed.empty()) << list;
    for (const auto& [box, boxed] : state.boxes)
        EXPECT_EQ(boxed, "") << box;
    // The entry boxes beside the add buttons are not part of the snapshot and are checked on their
    // own.
    for (const mm::ui::EditBoxName box : {names::attribute_value_box, names::option_value_box, names::enchant_level_box,
                                          names::potion_duration_box, names::potion_level_box})
        EXPECT_EQ(text(box), "") << box;
    for (const auto& flag : hide_flags) {
        // The even rows were on hide after the fill, so this is a real change for them.
        EXPECT_TRUE(window.radio_box(flag.show_radio).checked()) << flag.flag;
        EXPECT_FALSE(window.radio_box(flag.hide_radio).checked()) << flag.flag;
    }
    // Reset clears what the user entered but leaves the combos on their rows.
    EXPECT_EQ(window.combo_box(names::enchant_combo).selected(), 5);
    EXPECT_EQ(window.combo_box(names::attribute_slot_combo).selected(), 4);
}

// A lore that holds the lore lines' own fixed texts comes back as typed, one line per piece each
// ending in CR LF, and the next save writes the same file.
struct LoreCase {
    const char* name;
    std::string typed;
    // The typed text with a CR LF added if its last piece has none; a text that ends in one comes
    // back unchanged.
    std::string read_back;
};

class LoreRoundTrip : public ::testing::TestWithParam<LoreCase>, public mm::test::ReaderFixture { };

TEST_P(LoreRoundTrip, ComesBackAsTypedAndSavesTheSameFile)
{
    // Clicks the save button and returns the path the file is expected at. The file name comes
    // from the name box, so the path holds only while that box says 书.
    const auto save = [this] {
        window.button("预览配置物品配置生成配置按钮").user_click();
        return program.program_directory() / "Items" / "书.yml";
    };
    window.edit_box(names::name_box).user_type("书");
    window.edit_box(names::id_box).user_type("BOOK");
    window.edit_box(names::lore_box).user_type(GetParam().typed);
    const auto path = save();
    // If the save wrote nothing, the placeholder takes the place of the content and the comparison
    // with the preview fails.
    const std::string saved = mm::common::read_file_bytes(path).value_or("<missing>");

    // Replaces the lore, so the text found after the drop must come from the file and cannot be
    // what was typed before.
    window.edit_box(names::lore_box).user_type("别的");
    program.desktop.messages.clear();
    // The radio box selects the item reader for the drop. Clicking it and dropping on the target
    // directly takes the same way as a user.
    window.radio_box("读取配置项物品配置单选框").user_click();
    window.drop_target("拖放对象1").user_drop(path.string());
    EXPECT_EQ(text(names::lore_box), GetParam().read_back);
    // The drop's and the load's messages alone: nothing was left unread.
    EXPECT_EQ(program.desktop.messages, (std::vector<std::string> {"清除相对应的配置内容,并读取相对应的配置文件", std::string(load_message)}));
    EXPECT_TEXT_EQ(saved, item_preview());
    // Saves again and reads the file back, so the second save is compared as bytes on disk and not
    // just as preview text.
    EXPECT_TEXT_EQ(saved, mm::common::read_file_bytes(save()).value_or("<missing>"));
}

// A lore line opens with a dash and a quote and closes with a quote and the tag 物品的描述. The cases
// put the opening, the closing, parts of them or a whole such line inside the typed text. A reader
// that cut at the first match would shorten these pieces; the fixed texts count only at the two
// ends of the line. Blanks at the ends of a piece belong to it and are not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Lores, LoreRoundTrip,
    ::testing::Values(
        LoreCase {"Ordinary", "第一行 &a彩色\r\n\r\n第三行\r\n", "第一行 &a彩色\r\n\r\n第三行\r\n"},
        LoreCase {"OpeningAtItsEnd", "&7  - ", "&7  - \r\n"},
        LoreCase {"OpeningAndQuotes", "Say  - 'hi'", "Say  - 'hi'\r\n"},
        LoreCase {"OpeningAtItsStart", "  - 'x", "  - 'x\r\n"},
        LoreCase {"ListItemInside", "a  - b", "a  - b\r\n"},
        LoreCase {"TagOpeningInside", "x  #[y", "x  #[y\r\n"},
        LoreCase {"TagCloseInside", "x]***y", "x]***y\r\n"},
        LoreCase {"ClosingAtItsEnd", "x'  #[物品的描述]***", "x'  #[物品的描述]***\r\n"},
        LoreCase {"WholeLineInside", "a  - 'b'  #[物品的描述]***c", "a  - 'b'  #[物品的描述]***c\r\n"},
        LoreCase {"QuoteAlone", "'", "'\r\n"},
        LoreCase {"BlanksAtBothEnds", "  a  ", "  a  \r\n"},
        LoreCase {"SeveralPieces", "&7  - \r\nSay  - 'hi'\r\n\r\n  - '", "&7  - \r\nSay  - 'hi'\r\n\r\n  - '\r\n"}),
    mm::test::CaseName());

}  // namespace
