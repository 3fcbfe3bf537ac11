// Every text of every skin (and of the look before a skin is chosen) reaches the WCAG AA contrast
// of 4.5:1 on its background, the red required-field captions and the orange tips included, and
// the boxes of unchecked check and radio boxes stand out from the window at 3:1.

#include "gui_support.h"
#include "program_fixture.h"

#include "mob_editor/mob_names.h"
#include "qt/editor_style.h"
#include "qt/readable_colours.h"
#include "qt/tip_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>

namespace mm::test {
namespace {

struct TextOnBackground {
    const char* name;
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

// Captions, labels and tab captions; fields and lists; buttons and list headers; chosen rows; tips.
constexpr TextOnBackground text_roles[] = {
    {"WindowTextOnWindow", QPalette::WindowText, QPalette::Window},
    {"TextOnBase", QPalette::Text, QPalette::Base},
    {"TextOnAlternateBase", QPalette::Text, QPalette::AlternateBase},
    {"ButtonTextOnButton", QPalette::ButtonText, QPalette::Button},
    {"HighlightedTextOnHighlight", QPalette::HighlightedText, QPalette::Highlight},
    {"TipTextOnTip", QPalette::ToolTipText, QPalette::ToolTipBase},
};

std::string describe(const QColor& text, const QColor& background)
{
    return text.name().toStdString() + " on " + background.name().toStdString() + ": " + std::to_string(qt_front::contrast_ratio(text, background));
}

// The pixel of the area that stands out most from the background: where a letter is solid.
QColor strongest(const QImage& image, const QRect& area, const QColor& background)
{
    QColor best = background;
    double best_ratio = 1;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y) {
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (const double ratio = qt_front::contrast_ratio(c, background); ratio > best_ratio) {
                best_ratio = ratio;
                best = c;
            }
        }
    }
    return best;
}

TEST(SkinContrast, EveryTextRoleReadsOnItsBackground)
{
    for (int row : skin_rows) {
        SCOPED_TRACE(skin_name(row));
        const AppliedSkin skin(row);
        const QPalette palette = QApplication::palette();
        for (const TextOnBackground& pair : text_roles) {
            const QColor text = palette.color(QPalette::Active, pair.text);
            const QColor background = palette.color(QPalette::Active, pair.background);
            EXPECT_GE(qt_front::contrast_ratio(text, background), qt_front::min_text_contrast) << pair.name << " " << describe(text, background);
        }
        // Captions of the tabs that are not chosen.
        const QColor tab = qt_front::inactive_tab_colour(palette);
        EXPECT_GE(qt_front::contrast_ratio(palette.color(QPalette::WindowText), tab), qt_front::min_text_contrast)
            << describe(palette.color(QPalette::WindowText), tab);
    }
}

using SkinsOnTheEditor = ProgramOnScreen;

// The red caption of a required field, as drawn on its page.
TEST_F(SkinsOnTheEditor, RequiredFieldCaptionsStayRedAndReadable)
{
    qt_front::WindowView& editor = open_editor_view();
    for (int row : skin_rows) {
        SCOPED_TRACE(skin_name(row));
        const AppliedSkin skin(row);
        show_and_settle(editor);
        auto* group = editor.widget_as<QGroupBox>("生物实体基础实体名分组框");
        ASSERT_NE(group, nullptr);
        const QImage shot = group->grab().toImage();
        const QRect letters = qt_front::group_box_caption_letters(*group);
        const QColor background = shot.pixelColor(letters.right() + 2, letters.top());
        EXPECT_EQ(background, group->palette().color(QPalette::Window));
        const QColor caption = strongest(shot, letters, background);
        EXPECT_GE(qt_front::contrast_ratio(caption, background), qt_front::min_text_contrast) << describe(caption, background);
        EXPECT_TRUE(caption.hslHue() <= 10 || caption.hslHue() >= 350) << caption.name().toStdString();
        EXPECT_GE(caption.hslSaturation(), 128) << caption.name().toStdString();
    }
}

// Labels and buttons of the start window as drawn, the button's shaded face included.
TEST_F(SkinsOnTheEditor, ButtonsAndLabelsReadOnTheirFaces)
{
    for (int row : skin_rows) {
        SCOPED_TRACE(skin_name(row));
        const AppliedSkin skin(row);
        show_and_settle(start_view());
        auto* button = start_view().widget_as<QPushButton>(shell::start_names::load_button);
        ASSERT_NE(button, nullptr);
        // The face is shaded from top to bottom: the caption's colour reads on both ends.
        const QImage face = button->grab().toImage();
        const QRect inside = face.rect().adjusted(3, 3, -3, -3);
        const QColor caption = button->palette().color(QPalette::ButtonText);
        for (const QPoint& at : {inside.topLeft(), inside.bottomLeft()}) {
            const QColor background = face.pixelColor(at);
            EXPECT_GE(qt_front::contrast_ratio(caption, background), qt_front::min_text_contrast) << describe(caption, background);
        }
        auto* label = start_view().widget_as<QLabel>(shell::start_names::current_version_label);
        ASSERT_NE(label, nullptr);
        const QImage shot = label->grab().toImage();
        const QColor background = shot.pixelColor(shot.width() - 1, shot.height() - 1);
        const QColor text = label->palette().color(QPalette::WindowText);
        EXPECT_GE(qt_front::contrast_ratio(text, background), qt_front::min_text_contrast) << describe(text, background);
    }
}

// The box of an unchecked check box, the circle of an unchecked radio box and the edge of an
// empty field show on the window.
TEST_F(SkinsOnTheEditor, UncheckedBoxesAndFieldsShowTheirOutline)
{
    qt_front::WindowView& editor = open_editor_view();
    for (int row : skin_rows) {
        SCOPED_TRACE(skin_name(row));
        const AppliedSkin skin(row);
        show_and_settle(editor);
        auto* check = editor.widget_as<QCheckBox>(mob_editor::mob_names::threat_check.text());
        auto* radio = editor.widget_as<QRadioButton>("读取配置项物品配置单选框");
        ASSERT_NE(check, nullptr);
        ASSERT_NE(radio, nullptr);
        ASSERT_FALSE(check->isChecked());
        ASSERT_FALSE(radio->isChecked());
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(check), static_cast<QAbstractButton*>(radio)}) {
            SCOPED_TRACE(button->objectName().toStdString());
            QStyleOptionButton option;
            option.initFrom(button);
            const QStyle::SubElement element = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
            const QRect indicator = button->style()->subElementRect(element, &option, button);
            const QImage shot = button->grab().toImage();
            const QColor window = button->palette().color(QPalette::Window);
            const QColor outline = strongest(shot, indicator, window);
            EXPECT_GE(qt_front::contrast_ratio(outline, window), qt_front::min_control_contrast) << describe(outline, window);
        }
        for (const char* field : {"生物实体基础实体血量编辑框", "生物实体基础自定义击杀玩家信息展示列表框"}) {
            SCOPED_TRACE(field);
            QWidget* widget = editor.widget_for(field);
            ASSERT_NE(widget, nullptr);
            const QImage shot = widget->grab().toImage();
            const QColor window = widget->palette().color(QPalette::Window);
            const QColor edge = shot.pixelColor(0, shot.height() / 2);
            EXPECT_GE(qt_front::contrast_ratio(edge, window), qt_front::min_control_contrast) << describe(edge, window);
        }
    }
}

// Tips as shown: the orange wrapper and the plain text, on the tip's background.
TEST_F(SkinsOnTheEditor, TipsReadOnTheirBackground)
{
    qt_front::WindowView& editor = open_editor_view();
    qt_front::TipPresenter* tips = qt_front::tip_presenter();
    ASSERT_NE(tips, nullptr);
    struct TipCase {
        const char* control;
        bool orange;
    };
    const TipCase cases[] = {
        {"物品配置基础内部名标签", true},
        {"生物实体基础实体血量编辑框", false},
    };
    for (int row : skin_rows) {
        SCOPED_TRACE(skin_name(row));
        const AppliedSkin skin(row);
        show_and_settle(editor);
        for (const TipCase& c : cases) {
            SCOPED_TRACE(c.control);
            QWidget* widget = editor.widget_for(c.control);
            ASSERT_NE(widget, nullptr);
            tips->show_tip(*widget, widget->mapToGlobal(widget->rect().center()));
            QLabel* window = tips->shown_tip();
            ASSERT_NE(window, nullptr);
            const QImage shot = window->grab().toImage();
            const QColor background = shot.pixelColor(window->frameWidth() + 1, window->frameWidth() + 1);
            const QColor text = strongest(shot, shot.rect().adjusted(2, 2, -2, -2), background);
            EXPECT_GE(qt_front::contrast_ratio(text, background), qt_front::min_text_contrast) << describe(text, background);
            if (c.orange) {
                EXPECT_GE(text.hslHue(), 20) << text.name().toStdString();
                EXPECT_LE(text.hslHue(), 45) << text.name().toStdString();
            }
            tips->hide_tip();
        }
    }
}

}  // namespace
}  // namespace mm::test
