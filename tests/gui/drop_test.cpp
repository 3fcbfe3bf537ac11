/*
 * Sends Qt drag and drop events to real window views and checks what the handler given to
 * on_files_dropped receives. Local files arrive as one string: a lone path stands bare, while two
 * or more paths each end in CRLF. A drag is accepted only once the drop target has called
 * register_window, so the shared fixture registers it, sets the handler and shows the view before
 * each test. drag_and_drop pumps the event loop after a drop, so the recorded strings are complete
 * when it returns.
 */
#include "gui_support.h"
#include "view_fixture.h"

#include "support/text_diff.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

namespace mm::test {
namespace {

// The files need not exist: fromLocalFile only builds a URL from the path, and the checks compare
// path text. The literals hold Chinese names, hence fromUtf8.
std::unique_ptr<QMimeData> files(std::initializer_list<const char*> paths)
{
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const char* path : paths)
        urls.append(QUrl::fromLocalFile(QString::fromUtf8(path)));
    mime->setUrls(urls);
    return mime;
}

class DropOnWindow : public SampleWindow {
protected:
    void SetUp() override
    {
        window->drop_target("拖放对象").register_window();
        window->on_files_dropped("拖放对象", [this](const std::string& paths) { drops.push_back(paths); });
        show_view();
    }

    // Grows by one entry per handler call, not per file, so two files dropped together still count
    // as one.
    std::vector<std::string> drops;
};

// The data comes from a factory because QMimeData cannot be copied while test parameters must be;
// each run builds its own. `text` is compared only when `accepted` is true.
struct DropCase {
    const char* name;
    std::function<std::unique_ptr<QMimeData>()> mime;
    bool accepted;
    std::string text;
};

class DropKinds : public DropOnWindow, public ::testing::WithParamInterface<DropCase> { };

TEST_P(DropKinds, ReachTheDropTargetOnlyForLocalFiles)
{
    const DropCase& c = GetParam();
    const auto mime = c.mime();
    const DropResult result = drag_and_drop(view.get(), *mime);
    EXPECT_EQ(result.entered, c.accepted);
    EXPECT_EQ(result.dropped, c.accepted);
    if (c.accepted) {
        // Stops the test here when nothing arrived, since drops[0] below would otherwise read past
        // an empty vector.
        ASSERT_EQ(drops.size(), 1U);
        EXPECT_TEXT_EQ(c.text, drops[0]);
    } else {
        EXPECT_TRUE(drops.empty());
    }
}

// The name of each case becomes part of its test name, so names must stay unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DropKinds,
                         ::testing::Values(
                             DropCase {"OneFile", [] { return files({"/srv/mc/Mobs/骷髅王.yml"}); }, true, "/srv/mc/Mobs/骷髅王.yml"},
                             DropCase {"TwoFiles", [] { return files({"/a/mobs.yml", "/b/items.yml"}); }, true,
                                       "/a/mobs.yml\r\n/b/items.yml\r\n"},
                             DropCase {"WebAddress",
                                       [] {
                                           auto mime = std::make_unique<QMimeData>();
                                           mime->setUrls({QUrl("https://example.org/mobs.yml")});
                                           return mime;
                                       },
                                       false, ""},
                             DropCase {"PlainText",
                                       [] {
                                           auto mime = std::make_unique<QMimeData>();
                                           mime->setText("/srv/mc/Mobs/a.yml");
                                           return mime;
                                       },
                                       false, ""},
                             DropCase {"FileBesideWebAddress",
                                       [] {
                                           auto mime = std::make_unique<QMimeData>();
                                           // Only the local file counts: the web address is left
                                           // out before the paths are joined, so one path remains
                                           // and it arrives without CRLF, as in OneFile.
                                           mime->setUrls({QUrl("https://example.org/x"), QUrl::fromLocalFile("/a/mobs.yml")});
                                           return mime;
                                       },
                                       true, "/a/mobs.yml"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DropOnWindow, EditBoxesPassFileDropsToTheWindow)
{
    auto& line = widget<QLineEdit>("单行编辑框");
    auto& box = widget<QPlainTextEdit>("多行编辑框");
    const auto mime = files({"/a/mobs.yml"});
    // With text beside the URLs an edit box could insert the path as typed text. The boxes checked
    // below stay empty, so the files take precedence.
    mime->setText("/a/mobs.yml");

    const DropResult on_line = drag_and_drop(&line, *mime);
    // A QPlainTextEdit is a scroll area, whose drag events arrive at its viewport, so that is the
    // target here.
    const DropResult on_box = drag_and_drop(box.viewport(), *mime);

    EXPECT_TRUE(on_line.dropped);
    EXPECT_TRUE(on_box.dropped);
    EXPECT_EQ(drops, (std::vector<std::string> {"/a/mobs.yml", "/a/mobs.yml"}));
    EXPECT_TRUE(line.text().isEmpty());
    EXPECT_TRUE(box.toPlainText().isEmpty());
    EXPECT_EQ(window->edit_box("单行编辑框").text(), "");
}

TEST_F(DropOnWindow, TextDropsStillGoToTheEditBox)
{
    auto& line = widget<QLineEdit>("单行编辑框");
    QMimeData mime;
    mime.setText("abc");
    const DropResult result = drag_and_drop(&line, mime);
    EXPECT_TRUE(result.dropped);
    EXPECT_TRUE(drops.empty());
    // Read from the window model rather than the widget, which shows that dropped text also
    // reaches the model.
    EXPECT_EQ(window->edit_box("单行编辑框").text(), "abc");
}

TEST_F(SampleWindow, UnregisteredWindowRefusesFiles)
{
    int drops = 0;
    window->on_files_dropped("拖放对象", [&](const std::string&) { ++drops; });
    show_view();
    const auto mime = files({"/a/mobs.yml"});
    // Checking `entered` is enough, as drag_and_drop sends no drop event after a refused drag.
    EXPECT_FALSE(drag_and_drop(view.get(), *mime).entered);
    EXPECT_EQ(drops, 0);
}

TEST(EditorWindowDrop, FilesDroppedAnywhereReachTheDropTarget)
{
    std::unique_ptr<ui::Window> editor = ui::load_window("editor_window.json");
    std::vector<std::string> drops;
    editor->drop_target("拖放对象1").register_window();
    editor->on_files_dropped("拖放对象1", [&](const std::string& paths) { drops.push_back(paths); });
    // Declared after the window it is built on, so it is destroyed first.
    qt_front::WindowView view(*editor);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    auto* preview = view.widget_as<QPlainTextEdit>("预览配置生物实体预览编辑框");
    ASSERT_NE(preview, nullptr);
    const auto one = files({"/srv/mc/Mobs/a.yml"});
    const auto two = files({"/srv/mc/Mobs/a.yml", "/srv/mc/Items/b.yml"});
    EXPECT_TRUE(drag_and_drop(preview->viewport(), *one).dropped);
    EXPECT_TRUE(drag_and_drop(&view, *two).dropped);
    QMimeData web;
    web.setUrls({QUrl("https://example.org/a.yml")});
    EXPECT_FALSE(drag_and_drop(&view, web).entered);
    QMimeData text;
    text.setText("/srv/mc/Mobs/a.yml");
    EXPECT_FALSE(drag_and_drop(&view, text).entered);
    // Two entries from four drags: the web address and the plain text were refused and added
    // nothing.
    EXPECT_EQ(drops, (std::vector<std::string> {"/srv/mc/Mobs/a.yml", "/srv/mc/Mobs/a.yml\r\n/srv/mc/Items/b.yml\r\n"}));
}

}  // namespace
}  // namespace mm::test
