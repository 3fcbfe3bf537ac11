// An item file saved by the editor, dropped on the real editor window with the item choice, fills
// the item pages that the user sees.

#include "gui_support.h"
#include "list_widgets.h"
#include "program_fixture.h"

#include "item_editor/item_names.h"
#include "qt/conversions.h"
#include "support/text_diff.h"

#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <fstream>

namespace mm::test {
namespace {

namespace names = item_editor::item_names;

class ItemReadOnScreen : public ProgramOnScreen {
protected:
    // Throws instead of using ASSERT_NE, which needs a function returning void. The registered
    // check keeps the target from being registered twice.
    ui::Window& open_editor()
    {
        program.on_load_clicked();
        ui::Window* editor = program.editor_window();
        if (!editor)
            throw std::logic_error("the editor window did not open");
        // Registered by the editor window's created handler once the frame does so.
        auto& target = editor->drop_target("拖放对象1");
        if (!target.registered())
            target.register_window();
        return *editor;
    }

    TempDir files;
};

// A round trip: the preview text of a composed item becomes the file, and reading it must restore
// the inputs and give the same preview again.
TEST_F(ItemReadOnScreen, DroppedItemFileFillsTheItemPages)
{
    ui::Window& editor = open_editor();
    qt_front::WindowView& view = view_of(&editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // An item composed on the pages, its text kept as the file, then the pages emptied again.
    editor.edit_box(names::name_box).user_type("龍之剑");
    editor.edit_box(names::id_box).user_type("NETHERITE_SWORD");
    editor.edit_box(names::lore_box).user_type("第一行 ☠\r\n第二行");
    editor.combo_box(names::enchant_combo).user_choose(6);
    editor.edit_box(names::enchant_level_box).user_type("5");
    editor.button(names::enchant_add_button).user_click();
    // Must be taken before the pages are emptied, because it serves both as the file's content and
    // as the expected preview at the end.
    const std::string saved = editor.edit_box(names::preview_box).text();
    const std::filesystem::path path = files.path() / "item.yml";
    // Binary mode keeps the CRLF line ends as they are. The temporary stream closes at the end of
    // the statement, so the file is complete before it is dropped.
    std::ofstream(path, std::ios::binary) << saved;
    editor.button(names::enchant_clear_button).user_click();
    for (const ui::EditBoxName box : {names::name_box, names::id_box, names::lore_box})
        editor.edit_box(box).user_type("");
    // Starting from no rows proves that the row found after the drop came from the file.
    ASSERT_EQ(shown_rows(*view.widget_as<QListView>(names::enchant_display_list.text())), 0);

    auto* item_radio = view.widget_as<QRadioButton>("读取配置项物品配置单选框");
    ASSERT_NE(item_radio, nullptr);
    // The choice has to be made before the drop, and the click goes through the widget as a user's
    // would.
    item_radio->click();
    ASSERT_TRUE(drop_files(view, {path}));

    // The order matters: the first message announces the drop, the second reports that the item
    // file was loaded.
    EXPECT_EQ(desktop.messages, (std::vector<std::string> {"清除相对应的配置内容,并读取相对应的配置文件", "物品配置文件载入成功,开始分析文件"}));
    EXPECT_EQ(view.widget_as<QLineEdit>(names::name_box.text())->text(), QString::fromUtf8("龍之剑"));
    EXPECT_EQ(view.widget_as<QLineEdit>(names::id_box.text())->text(), QString::fromUtf8("NETHERITE_SWORD"));
    // The lore was typed without a final line break but comes back with one, and the widget shows
    // each CRLF as a single newline.
    EXPECT_EQ(view.widget_as<QPlainTextEdit>(names::lore_box.text())->toPlainText(), QString::fromUtf8("第一行 ☠\n第二行\n"));
    auto* enchants = view.widget_as<QListView>(names::enchant_display_list.text());
    ASSERT_EQ(shown_rows(*enchants), 1);
    // The level typed as 5 and the chosen enchantment come back together as one row of text.
    EXPECT_EQ(shown_text(*enchants, 0), QString::fromUtf8("[锋利]增加武器对所有实体的伤害[1.25/级] 附魔等级[数值]：5"));
    EXPECT_EQ(view.widget_as<QTabWidget>("整体高级选择夹")->currentIndex(), 1);
    EXPECT_EQ(view.widget_as<QTabWidget>(names::item_pages.text())->currentIndex(), 0);
    // The model's text is compared with its CRLF line ends, the widget's only after
    // to_widget_lines has converted the expected text.
    EXPECT_TEXT_EQ(saved, editor.edit_box(names::preview_box).text());
    EXPECT_EQ(view.widget_as<QPlainTextEdit>(names::preview_box.text())->toPlainText(), qt_front::to_widget_lines(saved));
}

}  // namespace
}  // namespace mm::test
