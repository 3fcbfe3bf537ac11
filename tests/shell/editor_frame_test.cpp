/*
 * Opens the editor through the program fixture and checks what start-up leaves on disk, how the
 * window is laid out, how its pages follow each other and which hover tips are attached. The
 * start-up tests choose the program directory themselves, while the window tests share a fixture
 * that opens a fresh editor for each test. Expected layouts are written out as tables and compared
 * with the controls looked up by name. Page numbers count from 0 and are used as positions in
 * those tables.
 */
#include "shell/editor_frame.h"

#include "common/text.h"
#include "droptable_editor/droptable_kind.h"
#include "item_editor/item_kind.h"
#include "mob_editor/mob_kind.h"
#include "mob_editor/mob_names.h"
#include "resources/resources.h"
#include "shell/file_saving.h"
#include "shell/frame_names.h"
#include "shell/hover_tips.h"
#include "support/name_check.h"
#include "support/text_diff.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace names = mm::shell::frame_names;
using mm::test::ProgramFixture;
using mm::test::TempDir;
using mm::ui::ControlKind;
using mm::ui::Window;

// Reads to the end without translating line ends. A file that cannot be opened gives an empty
// string, so a caller that must tell missing from empty has to check for existence first.
std::string read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream closes on return, so the bytes are on disk before the
// editor is opened.
void write_bytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

fs::path item_id_path(const fs::path& directory)
{
    return directory / mm::shell::text_path(mm::shell::item_id_list_file);
}

// Falls back to an empty view when the resource is not found.
// ItemIdList.StoredTextHasItsFixedShape asserts that it is not empty; without that, comparing two
// empty texts would pass.
std::string_view stored_item_ids()
{
    auto stored = mm::resources::find(mm::shell::item_id_list_resource);
    return stored ? *stored : std::string_view {};
}

// ---------------------------------------------------------------------------------------------
// Start-up on disk

TEST(EditorStartUp, EmptyProgramDirectoryGetsTheFoldersAndTheItemIdList)
{
    ProgramFixture fixture;
    // Shows that the fixture alone makes no folder, so the ones found later come from
    // open_editor().
    EXPECT_FALSE(fs::exists(fixture.program_directory() / "Mobs"));
    fixture.open_editor();
    for (const char* folder : {"Items", "Mobs", "Skills", "DropTables"})
        EXPECT_TRUE(fs::is_directory(fixture.program_directory() / folder)) << folder;
    // Checked before reading, because read_bytes gives the same empty result for a missing file.
    ASSERT_TRUE(fs::is_regular_file(item_id_path(fixture.program_directory())));
    EXPECT_EQ(read_bytes(item_id_path(fixture.program_directory())), stored_item_ids());
}

TEST(EditorStartUp, ExistingEntriesAreLeftAsTheyAre)
{
    // Declared before the fixture, so the directory outlives the program that runs in it.
    TempDir dir;
    const fs::path& root = dir.path();
    write_bytes(root / "Mobs", "not a folder");  // a plain file counts as present
    fs::create_directory(root / "Items");
    write_bytes(root / "Items" / "剑.yml", "kept");
    fs::create_directory(root / "Skills");
    fs::create_directory(root / "DropTables");
    // Differs from the stored list from its first line on, so an overwritten file would show in
    // the comparison below.
    const std::string other_list = "1.19全物品\n    \"stone\": \"石头\"";
    write_bytes(item_id_path(root), other_list);

    ProgramFixture fixture(root);
    fixture.open_editor();

    EXPECT_TRUE(fs::is_regular_file(root / "Mobs"));
    EXPECT_EQ(read_bytes(root / "Mobs"), "not a folder");
    EXPECT_EQ(read_bytes(root / "Items" / "剑.yml"), "kept");
    EXPECT_EQ(read_bytes(item_id_path(root)), other_list);
    std::vector<fs::path> entries(fs::directory_iterator(root), fs::directory_iterator {});
    // The file Mobs, the three folders and the item id list make five; a sixth entry would mean
    // that start-up added something.
    EXPECT_EQ(entries.size(), 5u);
}

TEST(EditorStartUp, FoldersThatCannotBeMadeDoNotStopTheWindow)
{
    TempDir dir;
    // The program directory is a file: nothing can be made in it, and nothing is reported.
    fs::path not_a_folder = dir.path() / "program";
    write_bytes(not_a_folder, "x");
    ProgramFixture fixture(not_a_folder);
    Window& editor = fixture.open_editor();
    EXPECT_TRUE(fixture.desktop.messages.empty());
    // A filled kind combo shows that building the window went on after the folders failed.
    EXPECT_EQ(editor.combo_box(mm::mob_editor::mob_names::kind_combo).count(), 92);
    EXPECT_EQ(read_bytes(not_a_folder), "x");
}

// The stored list comes from another engineer's data file; these are its fixed properties.
TEST(ItemIdList, StoredTextHasItsFixedShape)
{
    std::string_view text = stored_item_ids();
    ASSERT_FALSE(text.empty());
    // The last line has no line end, so the number of lines is the line feeds plus one: 1255 + 1 =
    // 1256.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, 1256);
    // With no carriage return in the text, the lines are separated by a bare line feed, unlike the
    // CR LF used in the edit boxes and tips.
    EXPECT_EQ(text.find('\r'), std::string_view::npos);
    EXPECT_TRUE(text.starts_with("1.20全物品\n    \"oak_log\": \"橡木原木\","));
    EXPECT_TRUE(text.ends_with("\n    \"wither_spawn_egg\": \"凋灵刷怪蛋\""));
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
}

// ---------------------------------------------------------------------------------------------
// The window after creation

class EditorFrame : public ::testing::Test {
protected:
    EditorFrame()
        : editor(fixture.open_editor())
    {
    }

    // Index of the page now shown, starting at 0.
    int page(mm::ui::PageControlName control) const { return editor.page_control(control).current(); }

    // Must stay declared before editor, whose initialiser calls open_editor() on it.
    ProgramFixture fixture;
    // Refers to a window opened by the fixture and is not owned here.
    Window& editor;
};

TEST_F(EditorFrame, EveryNameTheFrameUsesExistsWithItsKind)
{
    mm::test::expect_names_exist(editor, {names::main_pages, names::preview_pages, names::drop_target, names::balloon_tip});
}

struct FrameControl {
    const char* name;
    ControlKind kind;
    // An empty string stands for a control without a parent.
    const char* parent;
    mm::ui::Geometry geometry;
    const char* caption;
};

TEST_F(EditorFrame, FrameControlsSitAsLaidDown)
{
    EXPECT_EQ(editor.title(), "Tarvessa[Mythicmobs]编辑器 ");
    EXPECT_EQ(editor.geometry().left, 50);
    EXPECT_EQ(editor.geometry().top, 50);
    EXPECT_EQ(editor.geometry().width, 1212);
    EXPECT_EQ(editor.geometry().height, 557);

    // Geometry is left, top, width, height. The last row has no parent and starts at 1216, beyond
    // the window's width of 1212, so that edit box lies outside the window although it exists.
    const std::vector<FrameControl> frame = {
        {"分组框1", ControlKind::GroupBox, "", {-5, -17, 1213, 577}, ""},
        {"整体高级选择夹", ControlKind::PageControl, "分组框1", {8, 20, 808, 528}, ""},
        {"分组框13", ControlKind::GroupBox, "分组框1", {816, 20, 392, 480}, "预览配置"},
        {"预览配置高级选择夹", ControlKind::PageControl, "分组框13", {0, 16, 392, 464}, ""},
        {"分组框12", ControlKind::GroupBox, "分组框1", {816, 500, 285, 48}, "读取配置项"},
        {"读取配置项生物实体单选框", ControlKind::RadioBox, "分组框12", {8, 20, 70, 16}, "生物实体"},
        {"读取配置项物品配置单选框", ControlKind::RadioBox, "分组框12", {88, 20, 70, 16}, "物品配置"},
        {"读取配置项掉落表单选框", ControlKind::RadioBox, "分组框12", {168, 20, 60, 16}, "掉落表"},
        {"读取配置项技能单选框", ControlKind::RadioBox, "分组框12", {234, 20, 45, 16}, "技能"},
        {"分组框91", ControlKind::GroupBox, "分组框1", {1100, 501, 113, 44}, "打开文件夹"},
        {"打开按钮", ControlKind::Button, "分组框91", {17, 15, 80, 24}, "打开"},
        {"预览配置检测编辑框", ControlKind::EditBox, "", {1216, 8, 120, 56}, ""},
    };
    for (const FrameControl& want : frame) {
        const mm::ui::Control& control = editor.control(want.name);
        EXPECT_EQ(control.kind(), want.kind) << want.name;
        // A null parent is turned into an empty string, so that parentless rows compare like the
        // others and nothing is dereferenced.
        EXPECT_EQ(control.parent() ? control.parent()->name() : std::string(), want.parent) << want.name;
        const mm::ui::Geometry& g = control.geometry();
        // Compared as one vector, so a failure prints the four numbers together.
        EXPECT_EQ(std::vector<int>({g.left, g.top, g.width, g.height}),
                  std::vector<int>({want.geometry.left, want.geometry.top, want.geometry.width, want.geometry.height}))
            << want.name;
        EXPECT_EQ(control.caption(), want.caption) << want.name;
    }
    // The mob choice is the one set at start; the three checked next must be off, as the four act
    // as one group.
    EXPECT_TRUE(editor.radio_box("读取配置项生物实体单选框").checked());
    for (const char* other : {"读取配置项物品配置单选框", "读取配置项掉落表单选框", "读取配置项技能单选框"})
        EXPECT_FALSE(editor.radio_box(other).checked()) << other;
    // The drop target and the balloon tip are hidden helpers, but their parent still matters: the
    // first belongs to the main pages, the second to the item sub pages.
    EXPECT_FALSE(editor.control(names::drop_target).visible());
    EXPECT_EQ(editor.control(names::drop_target).parent()->name(), names::main_pages.text());
    EXPECT_FALSE(editor.control(names::balloon_tip).visible());
    EXPECT_EQ(editor.control(names::balloon_tip).parent()->name(), mm::item_editor::item_kind.sub_pages.text());
}

TEST_F(EditorFrame, PageControlsHoldTheirPagesInOrder)
{
    // The order is part of the check because pages are chosen by index. Main page 3 is 技能 and 5 is
    // 占位符; the preview control ends at index 4, so main page 5 has no preview page of its own.
    const std::vector<std::pair<const char*, std::vector<std::string>>> pages = {
        {"整体高级选择夹", {"生物实体", "物品配置", "掉落表", "技能", "指令", "占位符"}},
        {"预览配置高级选择夹", {"生物实体", "物品配置", "掉落表", "技能", "指令"}},
        {"生物实体高级选择夹", {"基础", "实体选项", "AI自定义实体的行动", "AI自定义实体的目标选择", "掉落物", "伤害调整", "装备", "等级调整", "技能", "AP属性", "AttributePlus插件"}},
        {"生物实体实体选项高级选择夹", {"通用", "特定实体", "特定组选项"}},
        {"物品配置高级选择夹", {"基础", "物品原版属性", "物品选项", "物品附魔", "药水瓶与药水箭状态效果", "隐藏指定NBT"}},
        {"物品配置物品原版属性列表框高级选择夹", {"任意位置", "主手", "副手", "头部", "身上", "腿部", "脚部"}},
        {"掉落表高级选择夹", {"基础", "作用于施法者本身的条件", "作用于击杀实体的实体的条件", "除掉落表外的掉落类型数量几率"}},
        {"指令高级选择夹", {"整体命令", "物品命令", "实体命令", "实体生成蛋命令", "定点生成命令", "调试命令"}},
        {"占位符高级选择夹", {"特殊字符"}},
    };
    for (const auto& [name, captions] : pages)
        EXPECT_EQ(editor.page_control(name).pages(), captions) << name;
}

struct PreviewPage {
    const char* box;
    const char* preview_button;  // "" when the page has none
    // Read only when preview_button is not empty.
    bool preview_button_shown;
    const char* other_button;
    const char* other_caption;
};

TEST_F(EditorFrame, PreviewPagesHoldTheirBoxAndButtons)
{
    // A row's position is also its page index: the fourth row, 技能, is expected on preview page 3.
    // Inserting or moving a row therefore changes what the loop demands.
    const std::vector<PreviewPage> preview = {
        {"预览配置生物实体预览编辑框", "预览配置生物实体预览配置按钮", false, "预览配置生物实体生成配置按钮", "生成配置"},
        {"预览配置物品配置预览编辑框", "预览配置物品配置预览配置按钮", false, "预览配置物品配置生成配置按钮", "生成配置"},
        {"预览配置掉落表预览编辑框", "预览配置掉落表预览配置按钮", false, "预览配置掉落表生成配置按钮", "生成配置"},
        {"预览配置技能预览编辑框", "预览配置技能预览配置按钮", true, "预览配置技能生成配置按钮", "生成配置"},
        {"预览配置指令预览编辑框", "", false, "预览配置_指令_复制_按钮", "复制内容"},
    };
    for (std::size_t i = 0; i < preview.size(); ++i) {
        const PreviewPage& want = preview[i];
        const mm::ui::EditBox& box = editor.edit_box(want.box);
        EXPECT_EQ(box.parent()->name(), names::preview_pages.text()) << want.box;
        EXPECT_EQ(box.page(), static_cast<int>(i)) << want.box;
        EXPECT_EQ(box.geometry().width, 380) << want.box;
        EXPECT_EQ(box.geometry().height, 390) << want.box;
        EXPECT_TRUE(box.multi_line()) << want.box;
        EXPECT_TRUE(box.text().empty()) << want.box;
        // The command row has an empty name here, so looking up its button would ask for a control
        // that does not exist.
        if (*want.preview_button) {
            EXPECT_EQ(editor.button(want.preview_button).caption(), "预览配置");
            EXPECT_EQ(editor.button(want.preview_button).visible(), want.preview_button_shown) << want.preview_button;
            EXPECT_EQ(editor.button(want.preview_button).page(), static_cast<int>(i));
        }
        EXPECT_EQ(editor.button(want.other_button).caption(), want.other_caption);
        EXPECT_EQ(editor.button(want.other_button).page(), static_cast<int>(i));
    }
}

TEST_F(EditorFrame, HiddenPreviewButtonsCallTheirBuilders)
{
    // This button is not visible, yet it keeps a working click handler, as do the item and drop
    // table ones below. Removing them as unused would break this path.
    editor.button("预览配置生物实体预览配置按钮").user_click();
    EXPECT_TRUE(editor.edit_box("预览配置生物实体预览编辑框").text().starts_with("#**Mythicmobs生物实体生成**"));
    editor.button("预览配置物品配置预览配置按钮").user_click();
    EXPECT_FALSE(editor.edit_box("预览配置物品配置预览编辑框").text().empty());
    editor.button("预览配置掉落表预览配置按钮").user_click();
    EXPECT_TRUE(editor.edit_box("预览配置掉落表预览编辑框").text().starts_with("#**Mythicmobs掉落表生成**"));
    // The skill buttons do nothing yet.
    for (const char* button : {"预览配置技能预览配置按钮", "预览配置技能生成配置按钮"})
        EXPECT_FALSE(editor.has_handler(button, mm::ui::Event::Clicked)) << button;
}

TEST_F(EditorFrame, CreatedWindowIsOnItsFirstPagesAndTakesDrops)
{
    EXPECT_EQ(page(names::main_pages), 0);
    EXPECT_EQ(page(mm::mob_editor::mob_kind.sub_pages), 0);
    EXPECT_EQ(page(names::preview_pages), 0);
    // Being present is not enough: the control has to be registered before files can be dropped on
    // it.
    EXPECT_TRUE(editor.drop_target(names::drop_target).registered());
    // No preview is built at start.
    EXPECT_TRUE(editor.edit_box("预览配置生物实体预览编辑框").text().empty());
}

TEST_F(EditorFrame, CreationSetsTheFirstPagesBack)
{
    // Both controls already stand on page 0 after opening. Without moving them away first, the
    // checks below would pass even if the handler did nothing.
    editor.page_control(mm::mob_editor::mob_kind.sub_pages).set_current(6);
    editor.page_control(names::preview_pages).set_current(3);
    // Calls the creation handler directly on the window that is already open, so it has to cope
    // with running on a window in use.
    mm::shell::on_editor_window_created({editor, fixture.desktop});
    EXPECT_EQ(page(mm::mob_editor::mob_kind.sub_pages), 0);
    EXPECT_EQ(page(names::preview_pages), 0);
}

TEST_F(EditorFrame, KindCombosHoldTheKindListShowingTheFirst)
{
    // The hidden English list runs parallel to the combos. Item 40 is 物品展示实体 in the combo and
    // Item_Display in the list, so the two have to keep the same order and length.
    const std::vector<std::string> keys = mm::common::split_text(editor.edit_box("生物实体基础种类组合框载入英文编辑框").text(), "\r\n");
    for (mm::ui::ComboBoxName combo : {mm::mob_editor::mob_names::kind_combo, mm::mob_editor::mob_names::disguise_kind_combo}) {
        const mm::ui::ComboBox& kinds = editor.combo_box(combo);
        // Stops the test on a wrong count, since the fixed indexes up to 91 are read next.
        ASSERT_EQ(kinds.count(), 92) << combo;
        EXPECT_EQ(kinds.selected(), 0) << combo;
        EXPECT_EQ(kinds.item(0), "悦灵");
        EXPECT_EQ(kinds.item(40), "物品展示实体");
        EXPECT_EQ(kinds.item(68), "嗅探兽");
        EXPECT_EQ(kinds.item(91), "僵尸猪灵");
    }
    // Has to hold before keys[91] is read, because indexing a vector past its end is undefined.
    ASSERT_EQ(keys.size(), 92u);
    EXPECT_EQ(keys[40], "Item_Display");
    EXPECT_EQ(keys[68], "SNIFFER");
    EXPECT_EQ(keys[91], "ZOMBIFIED_PIGLIN");
}

TEST_F(EditorFrame, KindListBoxesAreJoinedByCrLfWithoutAFinalLineEnd)
{
    for (const char* box : {"生物实体基础种类组合框载入英文编辑框", "生物实体基础种类组合框载入中文编辑框"}) {
        const mm::ui::EditBox& kinds = editor.edit_box(box);
        const std::string& text = kinds.text();
        EXPECT_FALSE(kinds.visible()) << box;
        EXPECT_EQ(kinds.parent()->name(), names::preview_pages.text()) << box;
        std::size_t crlf = 0;
        // Steps over both characters of each pair found, so no pair is counted twice.
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
            ++crlf;
        // 92 kinds joined by CR LF need 91 separators. A final line end would make 92, and
        // splitting would then be open to an extra empty entry.
        EXPECT_EQ(crlf, 91u) << box;
        // The same count of line feeds as of CR LF pairs proves that no line feed stands alone.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 91) << box;
        EXPECT_FALSE(text.ends_with("\r\n")) << box;
    }
}

// ---------------------------------------------------------------------------------------------
// Page navigation

struct MainPageCase {
    const char* name;
    int main_page;
    // A value below 0 means that the preview page must stay where it was.
    int preview_page;  // after choosing it, starting from preview page 3
};

class MainPageChoice : public EditorFrame, public ::testing::WithParamInterface<MainPageCase> { };

TEST_P(MainPageChoice, ShowsItsPreviewPage)
{
    const MainPageCase& c = GetParam();
    // Starts from another main page, so that the choice under test is a real change. That is page
    // 3, except for the Skill case, which is itself page 3 and starts from 4.
    editor.page_control(names::main_pages).user_choose(c.main_page == 3 ? 4 : 3);
    // Taken after the first choice. For Placeholder the preview is on page 3 by then, and choosing
    // main page 5 has to leave it there.
    int before = page(names::preview_pages);
    editor.page_control(names::main_pages).user_choose(c.main_page);
    EXPECT_EQ(page(names::preview_pages), c.preview_page < 0 ? before : c.preview_page);
}

INSTANTIATE_TEST_SUITE_P(Frame, MainPageChoice,
                         ::testing::Values(MainPageCase {"Mob", 0, 0}, MainPageCase {"Item", 1, 1}, MainPageCase {"DropTable", 2, 2},
                                           MainPageCase {"Skill", 3, 3}, MainPageCase {"Command", 4, 4},
                                           MainPageCase {"Placeholder", 5, -1}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(EditorFrame, ReturningToAMainPageShowsItsFirstSubPage)
{
    const std::vector<std::pair<int, mm::ui::PageControlName>> pages = {
        {0, mm::mob_editor::mob_kind.sub_pages}, {1, mm::item_editor::item_kind.sub_pages}, {2, mm::droptable_editor::droptable_kind.sub_pages}};
    for (const auto& [main_page, sub_pages] : pages) {
        editor.page_control(names::main_pages).user_choose(main_page);
        // Index 3 exists in each of the three controls; for the drop table, with its four pages,
        // it is the last one.
        editor.page_control(sub_pages).user_choose(3);
        editor.page_control(names::main_pages).user_choose(5);
        // Leaving must not touch the sub page. The reset belongs to the return, which is why the
        // same control is checked again after it.
        EXPECT_EQ(page(sub_pages), 3) << sub_pages;
        editor.page_control(names::main_pages).user_choose(main_page);
        EXPECT_EQ(page(sub_pages), 0) << sub_pages;
    }
}

// ---------------------------------------------------------------------------------------------
// Hover tips

TEST_F(EditorFrame, EveryTipControlExistsWithTheKindOfItsRow)
{
    for (const mm::shell::StartTip& tip : mm::shell::start_tips) {
        // find gives a pointer that can be null, so a row naming an unknown control is reported by
        // name before the kind is read.
        const mm::ui::Control* control = editor.find(tip.control);
        ASSERT_NE(control, nullptr) << tip.control;
        EXPECT_EQ(control->kind(), tip.kind) << tip.control;
    }
}

TEST_F(EditorFrame, TipsAreAttachedWrappedAsTheirRowSays)
{
    const mm::ui::BalloonTip& tips = editor.balloon_tip(names::balloon_tip);
    for (const mm::shell::StartTip& tip : mm::shell::start_tips) {
        // A row without a control must have no tip attached either. The loop then moves on,
        // because there is nothing to compare.
        if (!editor.has(tip.control)) {
            EXPECT_FALSE(tips.tip_for(tip.control).has_value()) << tip.control;
            continue;
        }
        auto attached = tips.tip_for(tip.control);
        // Ends the test here if the tip is missing, since the optional is dereferenced on the next
        // line.
        ASSERT_TRUE(attached.has_value()) << tip.control;
        EXPECT_TEXT_EQ(mm::shell::wrapped_tip(tip.wrap, tip.text), *attached);
    }
    // Written out in full because the loop above takes its expected text from wrapped_tip and
    // would not notice an error in that function. These three cover a tip wrapped line by line,
    // one left plain and one with a single wrapped line.
    EXPECT_EQ(*tips.tip_for("生物实体基础实体名编辑框"),
              "<font color = #D98719><b>红色标题为必填项</font></b>\r\n<font color = #D98719><b>实体名不能包含特殊字符</font></b>");
    EXPECT_EQ(*tips.tip_for("生物实体_装备_提示_标签"), "可以是MythicMobs物品或原版物品");
    EXPECT_EQ(*tips.tip_for("物品配置基础物品ID编辑框"), "<font color = #D98719><b>红色标题为必填项</font></b>");
}

struct WrapCase {
    const char* name;
    mm::shell::TipWrap wrap;
    const char* text;
    const char* wrapped;
};

class TipWrapping : public ::testing::TestWithParam<WrapCase> { };

TEST_P(TipWrapping, PlacesTheWrapper)
{
    EXPECT_EQ(mm::shell::wrapped_tip(GetParam().wrap, GetParam().text), GetParam().wrapped);
}

using mm::shell::TipWrap;
// For the two lines 甲 and 乙, Whole opens and closes the markup once around both, with the CR LF
// inside it. EachLine gives each line its own pair and leaves the CR LF between them. FirstLine
// closes before the first CR LF, and for a text of one line it gives the same result as Whole.
INSTANTIATE_TEST_SUITE_P(
    Tips, TipWrapping,
    ::testing::Values(
        WrapCase {"WholeOneLine", TipWrap::Whole, "甲", "<font color = #D98719><b>甲</font></b>"},
        WrapCase {"WholeTwoLines", TipWrap::Whole, "甲\r\n乙", "<font color = #D98719><b>甲\r\n乙</font></b>"},
        WrapCase {"FirstLineOfThree", TipWrap::FirstLine, "甲\r\n乙\r\n丙", "<font color = #D98719><b>甲</font></b>\r\n乙\r\n丙"},
        WrapCase {"FirstLineAlone", TipWrap::FirstLine, "甲", "<font color = #D98719><b>甲</font></b>"},
        WrapCase {"EachLine", TipWrap::EachLine, "甲\r\n乙", "<font color = #D98719><b>甲</font></b>\r\n<font color = #D98719><b>乙</font></b>"},
        WrapCase {"NoneKeepsLines", TipWrap::None, "甲\r\n乙", "甲\r\n乙"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(StartTips, MultiLineTipsHaveTheirLineCounts)
{
    // The number is of lines, not of line ends: a tip listed with 6 has five CR LF pairs. Changing
    // a tip's text so that its lines change means changing its row here.
    const std::vector<std::pair<std::string_view, std::size_t>> lines = {
        {"掉落表基础随机掉落物数量编辑框", 6},
        {"掉落表基础掉落物的最大数量编辑框", 6},
        {"掉落表基础掉落物的最小数量编辑框", 9},
        {"掉落表基础每行掉落数量被乘以的掉落数量等级调整值编辑框", 2},
        {"掉落表基础每行掉落数量被乘以的击杀者幸运调整值编辑框", 2},
        {"生物实体基础实体名编辑框", 2},
        {"生物实体基础实体显示名编辑框", 11},
        {"生物实体基础实体血量编辑框", 3},
        {"生物实体基础实体近战伤害编辑框", 5},
        {"生物实体基础阵营名编辑框", 2},
        {"生物实体基础坐骑编辑框", 2},
        {"生物实体基础威胁度选择框", 8},
        {"生物实体基础受伤间隔选择框", 2},
        {"生物实体_伤害调整_提示_标签", 11},
    };
    for (const auto& [control, count] : lines) {
        // Takes the first row for the control, so a second row with the same name would go
        // unchecked.
        auto row = std::find_if(mm::shell::start_tips.begin(), mm::shell::start_tips.end(),
                                [&](const mm::shell::StartTip& tip) { return tip.control == control; });
        // Must come before row->text, because the end iterator cannot be dereferenced.
        ASSERT_NE(row, mm::shell::start_tips.end()) << control;
        std::string_view text = row->text;
        std::size_t breaks = 0;
        for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
            ++breaks;
        EXPECT_EQ(breaks + 1, count) << control;
        // Catches a tip with a lone line feed, which the search for CR LF would pass over.
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), breaks) << control;
    }
}

}  // namespace
