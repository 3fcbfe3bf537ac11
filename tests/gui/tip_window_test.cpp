// Hover tips in the program's own tip window: shown on a rest of the pointer, hidden on leaving,
// wrapped at a readable width, placeholders shown as typed.

#include "gui_support.h"
#include "program_fixture.h"

#include "qt/tip_window.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

namespace mm::test {
namespace {

// Opens the editor for each test and keeps its view and the tip presenter at hand.
class TipsOnScreen : public ProgramOnScreen {
protected:
    void SetUp() override
    {
        ProgramOnScreen::SetUp();
        editor = &open_editor_view();
        show_and_settle(*editor);
        tips = qt_front::tip_presenter();
        // A fatal failure here skips the test body, so the tests use tips without checking it.
        // TearDown still runs, which is why it does check.
        ASSERT_NE(tips, nullptr);
    }

    void TearDown() override
    {
        // Hidden before the base class takes the program down, so no tip stays up for the next
        // test.
        if (tips)
            tips->hide_tip();
        ProgramOnScreen::TearDown();
    }

    // The pointer rests on the control: Qt sends its widget a tool-tip event.
    QLabel* rest_on(std::string_view control)
    {
        QWidget* widget = editor->widget_for(control);
        if (!widget)
            throw std::logic_error("no widget for " + std::string(control));
        const QPoint local = widget->rect().center();
        // Sent straight to the widget, so no hover delay has to pass. The event carries the same
        // point twice, in widget and in screen coordinates.
        QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
        QApplication::sendEvent(widget, &event);
        return tips->shown_tip();
    }

    // The label holds HTML. Reading it back through a document gives what the user sees, so an
    // escaped &lt; compares as a plain <.
    static QString shown_text(const QLabel& tip)
    {
        QTextDocument document;
        document.setHtml(tip.text());
        return document.toPlainText();
    }

    qt_front::WindowView* editor = nullptr;
    qt_front::TipPresenter* tips = nullptr;
};

TEST_F(TipsOnScreen, RestingShowsTheTipAndLeavingHidesIt)
{
    QLabel* tip = rest_on("物品配置基础内部名编辑框");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(shown_text(*tip), QString::fromUtf8("红色标题为必填项"));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(editor->widget_for("物品配置基础内部名编辑框"), &leave);
    EXPECT_EQ(tips->shown_tip(), nullptr);
}

TEST_F(TipsOnScreen, LongTipsWrapAtAReadableWidthShortOnesDoNot)
{
    QLabel* tip = rest_on("物品配置基础设置NBT值标签");
    ASSERT_NE(tip, nullptr);
    const QFontMetrics metrics(tip->font());
    // Frame and margin lie on both sides of the text, hence twice.
    const int frame = 2 * (tip->frameWidth() + tip->margin());
    const int wrap = qt_front::tip_wrap_width(tip->font());
    EXPECT_LE(tip->width(), wrap + frame);
    // The lower bound shows that the text fills its lines: with a wrap width of 400, the tip must
    // be at least 300 wide.
    EXPECT_GE(tip->width(), wrap * 3 / 4);
    EXPECT_GE(tip->height() - frame, 2 * metrics.lineSpacing());
    save_screenshot(*tip, "tip_long.png");
    // The wrap width is a paragraph's, not the screen's.
    EXPECT_LE(wrap, 40 * metrics.horizontalAdvance(QChar(0x4E2D)));

    tip = rest_on("物品配置基础内部名编辑框");
    ASSERT_NE(tip, nullptr);
    EXPECT_LT(tip->width(), wrap / 2);
    EXPECT_LT(tip->height() - frame, 2 * metrics.lineSpacing());
}

TEST_F(TipsOnScreen, PlaceholdersInATipShowAsTyped)
{
    QLabel* tip = rest_on("物品配置基础物品显示名标签");
    ASSERT_NE(tip, nullptr);
    // Taken as markup, this would be read as a tag and vanish from the plain text.
    EXPECT_TRUE(shown_text(*tip).contains(QStringLiteral("<&sq>"))) << shown_text(*tip).toStdString();
    EXPECT_TRUE(shown_text(*tip).contains(QStringLiteral("&6"))) << shown_text(*tip).toStdString();
}

}  // namespace
}  // namespace mm::test
