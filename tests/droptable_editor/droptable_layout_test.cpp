// The drop-table pages' names and start state against the real editor layout.

#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"
#include "droptable_editor/droptable_reader.h"
#include "editor/drop_kinds.h"
#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mm::droptable_editor {
namespace {

namespace n = droptable_names;
using ui::ControlKind;

class DroptableLayoutTest : public testing::Test {
protected:
    // The page of the drop-table page control that the control lies on, or -1.
    int page_of(ui::AnyName name) const
    {
        const ui::Control& pages = editor.control(n::droptable_pages);
        const ui::Control* top = &editor.control(name);
        while (top->parent() && top->parent() != &pages)
            top = top->parent();
        return top->parent() == &pages ? top->page() : -1;
    }

    test::ProgramFixture program;
    // Initialised from program, so the two members must keep this order.
    ui::Window& editor = program.open_editor();
};

TEST_F(DroptableLayoutTest, EveryNameExistsWithItsKind)
{
    test::expect_names_exist(editor, n::all_names);
    test::expect_names_exist(editor, n::help_boxes);
    test::expect_names_exist(editor, droptable_reset_boxes);
    for (const editor::FieldLine& field : droptable_base_fields)
        test::expect_names_exist(editor, {field.box});
    for (const ConditionSection* section : condition_sections)
        test::expect_names_exist(editor, {section->input_box, section->add_button});
}

struct PlacedControl {
    ui::AnyName name;
    // Zero-based, as page_of returns it: 0 for the base fields, 1 for caster conditions, 2 for
    // trigger conditions, 3 for drops.
    int page;
    std::string_view group_caption;  // empty: not inside a captioned group box
};

// Every field sits on its page inside the group box whose caption names it.
TEST_F(DroptableLayoutTest, FieldsSitOnTheirPagesInCaptionedGroups)
{
    const std::vector<PlacedControl> placed = {
        {n::name_box, 0, "掉落表内部名"},
        {n::total_items_box, 0, "随机掉落物数量"},
        {n::max_items_box, 0, "掉落物的最大数量"},
        {n::min_items_box, 0, "掉落物的最小数量"},
        {n::bonus_level_items_box, 0, "每行掉落数量被乘以的掉落数量等级调整值"},
        {n::bonus_luck_items_box, 0, "每行掉落数量被乘以的击杀者幸运调整值"},
        {n::caster_condition_box, 1, "作用于 施法者本身 的条件"},
        {n::caster_condition_list, 1, ""},
        {n::conditions_help_button, 1, ""},
        {n::trigger_condition_box, 2, "作用于 击杀实体 的实体的条件"},
        {n::trigger_condition_list, 2, ""},
        {n::drop_kind_combo, 3, "掉落类型"},
        {n::drop_amount_box, 3, "数量"},
        {n::drop_chance_box, 3, "几率"},
        {n::drop_name_box, 3, "物品名[内部名][实体名]"},
        {n::drop_id_box, 3, "物品类型[物品ID][命名空间]"},
        {n::drop_command_box, 3, "指令"},
        {n::drop_view, 3, ""},
        {n::drop_add_button, 3, ""},
    };
    for (const PlacedControl& want : placed) {
        EXPECT_EQ(page_of(want.name), want.page) << want.name;
        // Lists and buttons are checked for their page alone; nothing is asserted about their
        // parent.
        if (want.group_caption.empty())
            continue;
        // The group box must be the direct parent. A box nested one level deeper would still pass
        // the page check but fail here.
        const ui::Control* group = editor.control(want.name).parent();
        ASSERT_NE(group, nullptr) << want.name;
        ASSERT_EQ(group->kind(), ControlKind::GroupBox) << want.name;
        EXPECT_EQ(group->caption(), want.group_caption) << want.name;
    }
    // The one required field has the red caption.
    EXPECT_EQ(editor.control(n::name_box).parent()->appearance().text_color, "#FF0000");
    // The counterpart to the red caption: an optional field's group has no text colour of its own,
    // so red cannot simply be on every group.
    EXPECT_EQ(editor.control(n::total_items_box).parent()->appearance().text_color, "");
}

TEST_F(DroptableLayoutTest, ButtonsBearTheirCaptions)
{
    const std::vector<std::pair<ui::ButtonName, std::string_view>> buttons = {
        {n::caster_condition_add_button, "添加"},
        {n::caster_condition_delete_button, "删除"},
        {n::caster_condition_clear_button, "清空"},
        {n::conditions_help_button, "条件网址"},
        {n::trigger_condition_add_button, "添加"},
        {n::trigger_condition_delete_button, "删除"},
        {n::trigger_condition_clear_button, "清空"},
        {n::drop_add_button, "添加"},
        {n::drop_delete_button, "删除"},
        {n::drop_clear_button, "清空"},
    };
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(editor.button(name).caption(), caption) << name;
        EXPECT_TRUE(editor.button(name).visible()) << name;
    }
}

TEST_F(DroptableLayoutTest, DropTypeComboOffersTheFirstTwelveKinds)
{
    std::vector<std::string> items;
    for (std::size_t i = 0; i < editor::droptable_drop_kind_count; ++i)
        items.emplace_back(editor::drop_kinds[i].combo_item);
    const ui::ComboBox& combo = editor.combo_box(n::drop_kind_combo);
    EXPECT_EQ(mm::test::items_of(combo), items);
    EXPECT_EQ(combo.count(), 12);
    EXPECT_EQ(combo.item(9), "在当前位置生成指定实体[支持Mythic实体][4.14.0]");
    EXPECT_EQ(combo.selected(), 0);
}

TEST_F(DroptableLayoutTest, StartStateIsRowZeroWithEmptyLists)
{
    const std::vector<std::pair<ui::EditBoxName, bool>> shown = {
        {n::drop_amount_box, true},
        {n::drop_chance_box, true},
        {n::drop_name_box, false},
        {n::drop_id_box, false},
        {n::drop_command_box, false},
    };
    for (const auto& [box, visible] : shown) {
        EXPECT_EQ(editor.edit_box(box).visible(), visible) << box;
        EXPECT_TRUE(editor.edit_box(box).parent()->visible()) << box;
        EXPECT_TRUE(editor.edit_box(box).text().empty()) << box;
    }
    EXPECT_EQ(editor.label(n::drop_chance_label).caption(), "几率:  0%");
    EXPECT_FALSE(editor.list_box(n::drop_yaml_list).visible());
    EXPECT_EQ(editor.list_box(n::drop_yaml_list).count(), 0);
    EXPECT_EQ(editor.list_view(n::drop_view).row_count(), 0);
    EXPECT_EQ(editor.list_box(n::caster_condition_list).count(), 0);
    EXPECT_EQ(editor.list_box(n::trigger_condition_list).count(), 0);
    for (const editor::FieldLine& field : droptable_base_fields)
        EXPECT_TRUE(editor.edit_box(field.box).text().empty()) << field.box;
    EXPECT_FALSE(editor.button(n::preview_button).visible());
    EXPECT_TRUE(editor.edit_box(n::preview_box).text().empty());
}

TEST_F(DroptableLayoutTest, DropListViewHasTheSixColumns)
{
    const ui::ListView& view = editor.list_view(n::drop_view);
    EXPECT_EQ(view.columns(),
              (std::vector<std::string> {"掉落类型", "指令", "物品类型[物品ID]", "物品名[内部名]", "数量", "几率"}));
    EXPECT_EQ(view.column_widths(), (std::vector<int> {192, 200, 150, 150, 50, 50}));
}

// The help texts are fixed: read-only, and each begins with its own first words.
TEST_F(DroptableLayoutTest, HelpBoxesHoldTheirFixedTexts)
{
    const std::vector<std::pair<ui::EditBoxName, std::string_view>> beginnings = {
        {n::help_boxes[0], "掉落表格式"},
        {n::help_boxes[1], "条件格式："},
        {n::help_boxes[2], "仅处在群系: 冰原 内时,"},
        {n::help_boxes[3], "当击杀实体的其它实体幸运值为0时必定掉落5块金锭"},
    };
    for (const auto& [box, beginning] : beginnings) {
        const ui::EditBox& help = editor.edit_box(box);
        EXPECT_TRUE(help.text().starts_with(beginning)) << box;
        EXPECT_TRUE(help.multi_line()) << box;
        EXPECT_TRUE(help.appearance().read_only) << box;
        EXPECT_FALSE(editor.has_handler(box, ui::Event::Changed)) << box;
    }
}

}  // namespace
}  // namespace mm::droptable_editor
