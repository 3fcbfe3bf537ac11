// Files dropped on the real editor window reach the drop handling of the program: the notice is
// shown and, with the skill choice, the file's text appears in the skill preview.

#include "program_fixture.h"

#include "qt/conversions.h"
#include "shell/save_and_drop.h"
#include "support/text_diff.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include <fstream>

namespace mm::test {
namespace {

namespace names = shell::save_names;

class DropDispatchOnScreen : public ProgramOnScreen {
protected:
    qt_front::WindowView& open_editor_view()
    {
        start_view().widget_as<QPushButton>(shell::start_names::load_button)->click();
        ui::Window* editor = program.editor_window();
        if (!editor)
            throw std::logic_error("the editor window did not open");
        qt_front::WindowView& view = view_of(editor);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        return view;
    }

    // Drags the files over the widget and drops them there; true when both were accepted.
    static bool drop_files(QWidget& target, const std::vector<std::filesystem::path>& paths)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const auto& path : paths)
            urls.append(QUrl::fromLocalFile(QString::fromStdString(path.string())));
        mime.setUrls(urls);
        const QPoint pos = target.rect().center();
        QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &drop);
        // The handler runs once the drop event is over.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }

    std::filesystem::path put(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = files.path() / std::filesystem::path(std::u8string(name.begin(), name.end()));
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    TempDir files;
};

TEST_F(DropDispatchOnScreen, SkillFileDroppedOnTheWindowIsAnnouncedAndShown)
{
    qt_front::WindowView& view = open_editor_view();
    auto* skill_radio = view.widget_as<QRadioButton>(names::skill_radio);
    ASSERT_NE(skill_radio, nullptr);
    skill_radio->click();
    ASSERT_TRUE(program.editor_window()->radio_box(names::skill_radio).checked());

    const std::string text = "火球术:\r\n  Skills:\r\n  - projectile{i=☠龍}\r\n";
    const auto path = put("火球术.yml", text);
    ASSERT_TRUE(drop_files(view, {path}));

    EXPECT_EQ(desktop.messages, std::vector<std::string>{"清除相对应的配置内容,并读取相对应的配置文件"});
    EXPECT_TEXT_EQ(text, program.editor_window()->edit_box(names::skill_preview).text());
    auto* preview = view.widget_as<QPlainTextEdit>(names::skill_preview);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->toPlainText(), qt_front::to_widget_lines(text));

    // A second drop of several files names no single file: announced again, the box emptied.
    ASSERT_TRUE(drop_files(view, {path, put("b.yml", "b\r\n")}));
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages.back(), "清除相对应的配置内容,并读取相对应的配置文件");
    EXPECT_TRUE(preview->toPlainText().isEmpty());
}

}  // namespace
}  // namespace mm::test
