// Report-style lists size their columns to what they hold, page controls keep every tab in view,
// and the preview box keeps its size while its long lines scroll.

#include "gui_support.h"
#include "list_widgets.h"
#include "program_fixture.h"

#include "mob_editor/drop_damage_names.h"
#include "mob_editor/mob_names.h"
#include "qt/fonts.h"
#include "qt/view_fitting.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mm::test {
namespace {

// Room a cell needs around its text so that nothing of it is cut.
constexpr int cell_room = 6;

int text_width(const QWidget& widget, const QString& text)
{
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

int columns_total(const QTableView& list)
{
    int total = 0;
    for (int c = 0; c < list.horizontalHeader()->count(); ++c)
        total += list.columnWidth(c);
    return total;
}

void add_row(QTableWidget& list, const std::vector<QString>& cells)
{
    const int row = list.rowCount();
    list.insertRow(row);
    for (std::size_t c = 0; c < cells.size(); ++c)
        list.setItem(row, static_cast<int>(c), new QTableWidgetItem(cells[c]));
}

struct ColumnCase {
    const char* name;
    int width;
    std::vector<QString> headers;
    std::vector<std::vector<QString>> rows;
    // Columns whose every cell and header must show whole.
    std::vector<int> whole;
    // The column that gives way when the contents are wider than the list; -1: none does.
    int narrowed;
};

TEST(ColumnFitting, ColumnsShowTheirContentsWithinTheListsWidth)
{
    const QString long_command = QString::fromUtf8("say <trigger.name> 获得了冰霜之剑，并且在接下来的十分钟里获得额外的经验加成");
    const ColumnCase cases[] = {
        {"RoomToSpare", 400, {"名称", "数值"}, {{"骷髅", "20"}, {"凋零骷髅", "300"}}, {0, 1}, -1},
        {"HeaderWiderThanCells", 400, {"物品类型[物品ID]", "几率"}, {{"A", "1"}}, {0, 1}, -1},
        {"EmptyListShowsHeaders", 300, {"掉落类型", "指令", "数量", "几率"}, {}, {0, 1, 2, 3}, -1},
        {"WideCommandGivesWay", 420, {"掉落类型", "指令", "数量", "几率"}, {{"在控制台执行命令", long_command, "1-3", "0.125"}}, {0, 2, 3}, 1},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTableWidget list;
        list.setFont(qt_front::ui_font());
        list.verticalHeader()->hide();
        list.setColumnCount(static_cast<int>(c.headers.size()));
        list.setHorizontalHeaderLabels(QStringList(c.headers.begin(), c.headers.end()));
        list.resize(c.width, 160);
        qt_front::fit_columns_to_content(list);
        for (const auto& row : c.rows)
            add_row(list, row);
        show_and_settle(list);

        EXPECT_EQ(columns_total(list), list.viewport()->width());
        for (int column : c.whole) {
            EXPECT_GE(list.columnWidth(column), list.horizontalHeader()->sectionSizeHint(column)) << column;
            for (const auto& row : c.rows)
                EXPECT_GE(list.columnWidth(column), text_width(list, row[static_cast<std::size_t>(column)]) + cell_room) << column;
        }
        if (c.narrowed >= 0) {
            const auto i = static_cast<std::size_t>(c.narrowed);
            EXPECT_LT(list.columnWidth(c.narrowed), text_width(list, c.rows.front()[i]));
            EXPECT_GE(list.columnWidth(c.narrowed), list.horizontalHeader()->sectionSizeHint(c.narrowed));
        } else {
            // Without a narrowed column every column but the last is as wide as it needs, no wider.
            for (int column = 0; column + 1 < list.columnCount(); ++column) {
                int needed = list.horizontalHeader()->sectionSizeHint(column);
                for (const auto& row : c.rows)
                    needed = std::max(needed, text_width(list, row[static_cast<std::size_t>(column)]) + cell_room);
                EXPECT_LE(list.columnWidth(column), needed + 12) << column;
            }
        }
    }
}

TEST(ColumnFitting, RowsAddedLaterAndAResizeRefit)
{
    QTableWidget list;
    list.setFont(qt_front::ui_font());
    list.verticalHeader()->hide();
    list.setColumnCount(2);
    list.setHorizontalHeaderLabels({QStringLiteral("名称"), QStringLiteral("几率")});
    list.resize(300, 120);
    qt_front::fit_columns_to_content(list);
    show_and_settle(list);
    const int before = list.columnWidth(0);
    add_row(list, {QString::fromUtf8("一个相当长的掉落物名称"), QStringLiteral("0.5")});
    QApplication::processEvents();
    EXPECT_GE(list.columnWidth(0), text_width(list, QString::fromUtf8("一个相当长的掉落物名称")) + cell_room);
    EXPECT_GT(list.columnWidth(0), before);
    list.resize(500, 120);
    QApplication::processEvents();
    EXPECT_EQ(columns_total(list), list.viewport()->width());

    // The long row taken out gives its room back; a cell that grows in place widens its column.
    list.removeRow(0);
    QApplication::processEvents();
    EXPECT_EQ(list.columnWidth(0), before);
    add_row(list, {QString::fromUtf8("短"), QStringLiteral("1")});
    QApplication::processEvents();
    EXPECT_EQ(list.columnWidth(0), before);
    list.item(0, 0)->setText(QString::fromUtf8("一个相当长的掉落物名称"));
    QApplication::processEvents();
    EXPECT_GE(list.columnWidth(0), text_width(list, QString::fromUtf8("一个相当长的掉落物名称")) + cell_room);
}

using DropListOnScreen = ProgramOnScreen;

// The mob page's drop list shows a drop's chance whole next to a long command.
TEST_F(DropListOnScreen, ChanceColumnShowsTheWholeChance)
{
    namespace n = mob_editor::drop_damage_names;
    qt_front::WindowView& editor = open_editor_view();
    ui::Window& window = *program.editor_window();
    window.page_control(n::mob_pages).user_choose(n::drops_page);
    window.combo_box(n::drop_kind_combo).user_choose(7);
    window.edit_box(n::command_box).user_type("say <trigger.name> 获得了冰霜之剑，并且在接下来的十分钟里获得额外的经验加成");
    window.edit_box(n::amount_box).user_type("1-3");
    window.edit_box(n::chance_box).user_type("0.125");
    window.button(n::drop_add_button).user_click();
    show_and_settle(editor);
    auto* list = editor.widget_as<QTableView>(n::drops_view.text());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(shown_rows(*list), 1);
    const int chance_column = shown_columns(*list) - 1;
    EXPECT_GE(list->columnWidth(chance_column), text_width(*list, shown_text(*list, 0, chance_column)) + cell_room);
    EXPECT_EQ(columns_total(*list), list->viewport()->width());
}

struct TabCase {
    const char* name;
    int width;
    std::vector<QString> tabs;
    bool smaller_font;
    bool elided;
};

// Tighter padding first, then a smaller font, and eliding only when that is not enough; every
// tab stays in view.
TEST(TabFitting, EveryTabFitsInThatOrderOfPreference)
{
    const TabCase cases[] = {
        {"FitsAsItIs", 400, {"基础", "实体选项", "装备"}, false, false},
        {"SmallerFont", 360, {"基础", "实体选项", "AI自定义实体的行动", "掉落物", "伤害调整", "装备"}, true, false},
        {"Elided", 260, {"基础", "实体选项", "AI自定义实体的行动", "AI自定义实体的目标选择", "AttributePlus插件"}, true, true},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTabWidget tabs;
        tabs.setFont(qt_front::ui_font());
        for (const QString& title : c.tabs)
            tabs.addTab(new QWidget, title);
        tabs.resize(c.width, 120);
        qt_front::fit_tabs_to_width(tabs);
        show_and_settle(tabs);
        QTabBar* bar = tabs.tabBar();
        EXPECT_EQ(bar->font().pixelSize() < qt_front::ui_font().pixelSize(), c.smaller_font) << bar->font().pixelSize();
        EXPECT_GE(bar->font().pixelSize(), 10);
        EXPECT_EQ(bar->elideMode() == Qt::ElideRight, c.elided);
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_LE(bar->tabRect(i).right(), tabs.width()) << bar->tabText(i).toStdString();
    }
}

using TabsOnScreen = ProgramOnScreen;

// The eleven mob tabs fit at the layout's width with the tighter padding alone.
TEST_F(TabsOnScreen, MobTabsFitWithTheirFullCaptions)
{
    qt_front::WindowView& editor = open_editor_view();
    show_and_settle(editor);
    auto* tabs = editor.widget_as<QTabWidget>(mob_editor::mob_names::mob_pages.text());
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    ASSERT_EQ(bar->count(), 11);
    EXPECT_EQ(bar->font().pixelSize(), qt_front::ui_font().pixelSize());
    EXPECT_EQ(bar->elideMode(), Qt::ElideNone);
    EXPECT_LE(bar->tabRect(10).right(), tabs->width());
    EXPECT_EQ(bar->tabText(10), QStringLiteral("AttributePlus插件"));
}

// A long line in the preview neither wraps nor grows the box: it scrolls.
TEST_F(TabsOnScreen, PreviewBoxKeepsItsSizeAndScrollsLongLines)
{
    qt_front::WindowView& editor = open_editor_view();
    auto* preview = editor.widget_as<QPlainTextEdit>(mob_editor::mob_names::preview_box.text());
    ASSERT_NE(preview, nullptr);
    const QSize size = preview->size();
    program.editor_window()->edit_box(mob_editor::mob_names::name_box).user_type("骷髅王");
    program.editor_window()->edit_box(mob_editor::mob_names::display_name_box).user_type("&6&l骷髅王 <caster.name> 的守卫者，来自遥远的北方冰原，统领着无数亡灵");
    show_and_settle(editor);
    EXPECT_EQ(preview->size(), size);
    EXPECT_EQ(preview->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_GT(preview->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace mm::test
