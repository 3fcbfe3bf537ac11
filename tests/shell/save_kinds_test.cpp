// Every save kind on a small window that holds all of its controls, so that each kind's save is
// checked whether or not its pages are in the editor's layout yet.

#include "shell/save_and_drop.h"

#include "common/encoding.h"
#include "shell/file_saving.h"
#include "shell/save_test_support.h"
#include "support/case_name.h"
#include "support/recording_desktop.h"
#include "support/text_diff.h"
#include "support/window_fixture.h"
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using SaveKind = mm::editor::EditorKind;
using mm::test::save_kind;

// A window with the generate buttons, their boxes, the radio boxes, 打开 and the drop target.
std::string layout_with_every_kind()
{
    // A set, because a name box can also be among a kind's required boxes and kinds could share
    // one; each control must be added to the layout once. It also sorts the names, so the layout
    // does not depend on the order of insertion.
    std::set<std::string_view> boxes;
    std::vector<std::string_view> buttons;
    for (const SaveKind* row : mm::test::save_kinds()) {
        const SaveKind& kind = *row;
        buttons.push_back(kind.save_button.text());
        boxes.insert(kind.name_box.text());
        boxes.insert(kind.preview_box.text());
        // The list of required boxes can hold empty entries, which name no control and are skipped
        // here and wherever the tests walk it.
        for (mm::ui::EditBoxName box : kind.required_boxes) {
            if (!box.empty())
                boxes.insert(box.text());
        }
    }
    namespace names = mm::shell::save_names;
    std::string controls;
    int top = 0;
    // Appends one control as JSON and puts a comma before each one but the first. The extra text
    // goes in raw after the geometry, so it must bring its own leading comma. Rows are 20 high and
    // 22 apart: the first sits at 0, the second at 22, so none overlap.
    auto add = [&](std::string_view name, std::string_view kind, std::string_view extra = "") {
        if (!controls.empty())
            controls += ",\n";
        controls += R"({"name": ")" + std::string(name) + R"(", "kind": ")" + std::string(kind) + R"(", "geometry": [0, )" + std::to_string(top) + ", 100, 20]" + std::string(extra) + "}";
        top += 22;
    };
    // These boxes mix one-line inputs with previews, and all are made multi-line so that a preview
    // can hold several lines.
    for (std::string_view box : boxes)
        add(box, "edit", R"(, "multiline": true)");
    for (std::string_view button : buttons)
        add(button, "button");
    add(mm::shell::skill_kind.preview_box.text(), "edit");
    // Gives the mob radio box the check mark and leaves the others clear, so the window starts
    // with one choice made.
    for (const mm::editor::EditorKind* kind : mm::shell::editor_kinds) {
        if (!kind->read_radio.empty())
            add(kind->read_radio.text(), "radio", kind->key == "mob" ? R"(, "checked": true)" : "");
    }
    add(names::open_folder_button.text(), "button");
    add(names::drop_target.text(), "drop");
    return R"({"window": {"name": "样例窗口", "title": "样例", "geometry": [0, 0, 400, 600]}, "controls": [)" + controls + "]}";
}

// Fixture that loads the generated window and installs saving and dropping alone. No editor is
// there to rebuild a preview, so the text a test puts into the preview box is what gets saved.
class EveryKindWindow : public ::testing::Test {
protected:
    // The loader answers for sample.json and reports any other path as absent, so the layout comes
    // from memory.
    EveryKindWindow()
        : window(mm::ui::load_window("sample.json", [](std::string_view path) -> std::optional<std::string> {
            if (path == "sample.json")
                return layout_with_every_kind();
            return std::nullopt;
        }))
        , desktop(program.path())
        , context {*window, desktop}
    {
        // The folders must exist before a click, because a save reports a missing folder instead
        // of creating it.
        for (const char* folder : {"Mobs", "Items", "DropTables", "Skills"})
            fs::create_directory(program.path() / folder);
        mm::shell::install_save_and_drop(context);
    }

    // Fills every required box of the kind, the name box with the name.
    void fill(const SaveKind& kind, const std::string& name)
    {
        for (mm::ui::EditBoxName box : kind.required_boxes) {
            if (!box.empty())
                window->edit_box(box).user_type("DIAMOND_SWORD");
        }
        // Typed last on purpose: the loop above may already have put the filler into the name box,
        // and typing replaces what a box holds.
        window->edit_box(kind.name_box).user_type(name);
    }

    // Gives a marker text when the file cannot be read, so a comparison fails with a readable
    // difference instead of an exception.
    std::string saved(std::string_view folder, const std::string& name) const
    {
        return mm::common::read_file_bytes(program.path() / folder / mm::shell::text_path(name + ".yml"))
            .value_or("<not written>");
    }

    // Members are built in the order declared here: desktop needs the path of program, and context
    // refers to window and desktop. Moving one would hand a constructor something not yet built.
    mm::test::TempDir program;
    std::unique_ptr<mm::ui::Window> window;
    mm::test::RecordingDesktop desktop;
    mm::editor::EditorContext context;
};

struct KindCase {
    const char* name;
    std::string_view kind;
    std::string folder;
    std::string required_message;
    std::string header;
};

// Takes the parameter from WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class EveryKind : public EveryKindWindow, public ::testing::WithParamInterface<KindCase> { };

TEST_P(EveryKind, IsBuiltWhenItsControlsExist)
{
    const SaveKind& kind = save_kind(GetParam().kind);
    EXPECT_TRUE(mm::shell::save_kind_is_built(*window, kind));
    EXPECT_TRUE(window->has_handler(kind.save_button, mm::ui::Event::Clicked));
}

TEST_P(EveryKind, EachEmptyRequiredBoxStopsTheSave)
{
    const SaveKind& kind = save_kind(GetParam().kind);
    // An empty preview would end the save without a message, so it gets a header line and the
    // empty required box stays the one reason to stop.
    window->edit_box(kind.preview_box).set_text(GetParam().header + "\r\n");
    std::size_t clicks = 0;
    for (mm::ui::EditBoxName empty_box : kind.required_boxes) {
        if (empty_box.empty())
            continue;
        // Refills all boxes on each round, which restores the one emptied in the round before, so
        // exactly one required box is empty at each click.
        fill(kind, "Boss1");
        window->edit_box(empty_box).user_type("");
        window->button(kind.save_button).user_click();
        ++clicks;
    }
    // Expects one message per click and no others; a kind with two required boxes gives the same
    // message twice.
    EXPECT_EQ(desktop.messages, std::vector<std::string>(clicks, GetParam().required_message));
    EXPECT_TRUE(fs::is_empty(program.path() / GetParam().folder));
}

TEST_P(EveryKind, SavedTwiceTheSecondReplacesTheFirst)
{
    const SaveKind& kind = save_kind(GetParam().kind);
    fill(kind, "Boss1");
    const std::string first = GetParam().header + "\r\nBoss1:\r\n  Display: '&c☠ 龍王 ✦'  #[显示名]***\r\n";
    // Shorter than the first text, so any bytes left over from the first save would show up in the
    // comparison.
    const std::string second = GetParam().header + "\r\nBoss1:\r\n";
    window->edit_box(kind.preview_box).set_text(first);
    window->button(kind.save_button).user_click();
    EXPECT_TEXT_EQ(first, saved(GetParam().folder, "Boss1"));
    window->edit_box(kind.preview_box).set_text(second);
    window->button(kind.save_button).user_click();
    const std::string bytes = saved(GetParam().folder, "Boss1");
    EXPECT_TEXT_EQ(second, bytes);
    EXPECT_EQ(bytes.rfind(GetParam().header + "\r\n", 0), 0u) << "no byte-order mark, header first";
    EXPECT_EQ(desktop.messages, (std::vector<std::string> {"配置以生成", "配置以生成"}));
    EXPECT_TRUE(desktop.prompts.empty());
    // Lists the folder to show that two saves leave one file and no temporary file beside it.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(program.path() / GetParam().folder))
        files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<fs::path> {"Boss1.yml"});
}

TEST_P(EveryKind, NamesOutsideGb2312BecomeTheFileName)
{
    const SaveKind& kind = save_kind(GetParam().kind);
    fill(kind, "☠龍");
    // The name typed and the name in the text have to agree, or the save would add a warning about
    // the name.
    const std::string text = GetParam().header + "\r\n☠龍:\r\n";
    window->edit_box(kind.preview_box).set_text(text);
    window->button(kind.save_button).user_click();
    EXPECT_TEXT_EQ(text, saved(GetParam().folder, "☠龍"));
}

// A file of a few megabytes that loads is written and gets the saved message alone.
TEST_P(EveryKind, LargeFileThatLoadsGetsNoWarning)
{
    const SaveKind& kind = save_kind(GetParam().kind);
    fill(kind, "骷髅王☠");
    // The loop below runs until the text reaches 4,000,000 bytes; i merely numbers the lines. Each
    // round adds a quoted item with doubled quotes and a # that is not a comment, then an unquoted
    // item with braces and quotes inside.
    std::string text = GetParam().header + "\r\n骷髅王☠:  #[名]***\r\n  Lore:  #[描述]***\r\n";
    for (int i = 0; text.size() < 4'000'000; ++i)
        text += "  - '&6第" + std::to_string(i) + "行 ☠ 龍 ''引号'' #不是注释'  #[物品的描述]***\r\n  - cmd{c=\"say " + std::to_string(i) + "\"} 1 0.5  #[命令]***\r\n";
    text += "#[描述内容]***\r\n";
    window->edit_box(kind.preview_box).set_text(text);
    window->button(kind.save_button).user_click();
    EXPECT_EQ(desktop.messages, std::vector<std::string> {"配置以生成"});
    // Compares with == inside EXPECT_TRUE so that a failure does not print two texts of megabytes.
    EXPECT_TRUE(saved(GetParam().folder, "骷髅王☠") == text) << "the saved file differs from the preview";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, EveryKind, ::testing::Values(
    KindCase{"Mob", "mob", "Mobs", "红色字体为必填项", "#**Mythicmobs生物实体生成**禁止删除本行**检测用**"},
    KindCase{"Item", "item", "Items", "红色字体为必填项", "#**Mythicmobs物品配置生成**禁止删除本行**检测用**"},
    KindCase{"DropTable", "droptable", "DropTables", "红色标题为必填项", "#**Mythicmobs掉落表生成**禁止删除本行**检测用**"}),
    mm::test::CaseName());
// clang-format on

// A preview edited by hand is checked as the plug-in loads it, against the name in the name box.
// The file is written in every case.
struct EditedPreview {
    const char* name;
    std::string_view kind;
    std::string text;  // after the kind's header line
    int line;  // 0: loads
    // The reported line as it stands in the file, without its CR LF and including any trailing
    // comment.
    std::string line_text;
};

class EditedPreviews : public EveryKindWindow, public ::testing::WithParamInterface<EditedPreview> { };

TEST_P(EditedPreviews, AreWrittenAndCheckedAgainstTheName)
{
    const SaveKind& kind = save_kind(GetParam().kind);
    fill(kind, "Boss1");
    const std::string text = "#**header**\r\n" + GetParam().text;
    window->edit_box(kind.preview_box).set_text(text);
    window->button(kind.save_button).user_click();
    const std::string expected = GetParam().line == 0 ? "配置以生成" : "配置以生成\r\n但该文件不是有效的YAML，插件将无法载入它。解析停在第" + std::to_string(GetParam().line) + "行：" + GetParam().line_text;
    EXPECT_EQ(desktop.messages, std::vector<std::string> {expected});
    // Checked for failing rows too: the warning does not hold back the file, and the bytes are
    // those of the preview.
    EXPECT_EQ(mm::common::read_file_bytes(program.path() / kind.folder / "Boss1.yml"), text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, EditedPreviews, ::testing::Values(
    EditedPreview{"AliasAfterItsAnchor", "mob", "Boss1:\r\n  Faction: &f 亡灵\r\n  Options:\r\n    Faction: *f\r\n", 0, ""},
    EditedPreview{"AliasBeforeItsAnchor", "mob", "Boss1:\r\n  Faction: *f\r\n  Display: &f 'x'\r\n", 3, "  Faction: *f"},
    EditedPreview{"SecondDocument", "item", "Boss1:\r\n  Id: STONE\r\n---\r\nBoss2:\r\n  Id: DIRT\r\n", 4, "---"},
    EditedPreview{"OtherName", "droptable", "Boss2:  #[掉落表内部名]***\r\n  TotalItems: 2\r\n", 2, "Boss2:  #[掉落表内部名]***"},
    EditedPreview{"NameAfterAnother", "mob", "Boss0:\r\n  Type: ZOMBIE\r\nBoss1:\r\n  Type: ZOMBIE\r\n", 2, "Boss0:"},
    EditedPreview{"MoreEntriesAfterTheName", "item", "Boss1:\r\n  Id: STONE\r\nBoss2:\r\n  Id: DIRT\r\n", 0, ""},
    EditedPreview{"ListAtTheTop", "droptable", "- Boss1\r\n", 2, "- Boss1"}),
    mm::test::CaseName());
// clang-format on

}  // namespace
