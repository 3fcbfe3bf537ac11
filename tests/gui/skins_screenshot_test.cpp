/*
 * Picks skins through the start window's combo and confirm button and compares the palettes that
 * the widgets end up with to the colours read from the stored skin data. The fixture ties a
 * started program to its window model, the Qt renderer and the Qt skin library, so a click on a
 * widget runs through the program and comes back as a changed application palette. That palette is
 * shared by the whole process, which is why it is recorded before the program exists. The tests
 * cover each skin's colours, a window opened later, repeated changes and unreadable data.
 */
#include "gui_support.h"

#include "qt/qt_skin_library.h"
#include "qt/window_renderer.h"
#include "shell/program.h"
#include "shell/skins.h"
#include "support/recording_desktop.h"
#include "support/recording_skin_library.h"
#include "support/window_fixture.h"
#include "ui/window_manager.h"

#include <QComboBox>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

#include <string>
#include <vector>

namespace mm::test {
namespace {

// The program on screen with the Qt skin library. The application's palette, style sheet and
// style are put back afterwards, so no skin reaches the other GUI tests.
class SkinsOnScreen : public ::testing::Test {
protected:
    void SetUp() override { program.start(); }

    void TearDown() override
    {
        QApplication::setPalette(m_palette);
        qApp->setStyleSheet(m_style_sheet);
        // Comparing names first avoids building a new style object and polishing every widget
        // again when the style is still the recorded one.
        if (QApplication::style()->name() != m_style_name)
            QApplication::setStyle(m_style_name);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty vector.
        EXPECT_TRUE(faults.empty()) << faults.front();
    }

    // Looks the view up on each call and dereferences the result, so it may be used only while the
    // start window is open.
    qt_front::WindowView& start_view() { return *renderer.view_for(*program.start_window()); }

    void apply_skin_row(int row)
    {
        qt_front::WindowView& view = start_view();
        auto* combo = view.widget_as<QComboBox>(shell::start_names::skin_combo);
        combo->setCurrentIndex(row);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit combo->activated(row);
        view.widget_as<QPushButton>(shell::start_names::skin_button)->click();
        // Delivers pending events, palette and style changes among them, before the caller reads
        // any colour.
        QApplication::processEvents();
    }

    // Members are initialised in the order of declaration, so these three are read before the
    // program below is built or started.
    QPalette m_palette = QApplication::palette();
    QString m_style_sheet = qApp->styleSheet();
    QString m_style_name = QApplication::style()->name();

    // Declared ahead of the renderer, whose callback appends to it, so it outlives the renderer.
    std::vector<std::string> faults;
    TempDir directory;
    RecordingDesktop desktop {directory.path()};
    ui::WindowManager windows;
    qt_front::WindowRenderer renderer {windows, [this](const std::string& message) { faults.push_back(message); }};
    qt_front::QtSkinLibrary skins;
    // Whatever it is asked for, the callable returns the version between a prefix and a suffix;
    // the label test expects just the 2.6 from the middle. The program also gets a pointer to
    // skins, which is declared earlier and so destroyed later.
    shell::Program program {windows, desktop, [](std::string_view) { return std::string("版本前缀2.6版本后缀"); },
                            &skins};
};

// Bounds for the Window colour of one combo row, in Qt's units: lightness and saturation run from
// 0 to 255, hue from 0 to 359.
struct SkinLook {
    const char* name;
    int row;
    int min_window_lightness;
    int max_window_lightness;
    int max_window_saturation;  // 255: any
    int min_hue;  // -1: any
    // Read only when min_hue is 0 or more.
    int max_hue;
};

TEST_F(SkinsOnScreen, EachSkinColoursTheStartWindowAndIsSaved)
{
    const SkinLook looks[] = {
        {"HeavyMetal", 0, 40, 90, 40, -1, -1},
        {"LightBlue", 1, 200, 255, 255, 190, 225},
        {"Black", 2, 0, 30, 20, -1, -1},
    };
    std::vector<QRgb> windows_seen;
    for (const SkinLook& look : looks) {
        SCOPED_TRACE(look.name);
        apply_skin_row(look.row);
        qt_front::WindowView& view = start_view();
        const QColor window = view.palette().color(QPalette::Window);
        const QColor text = view.palette().color(QPalette::WindowText);
        // The window wears exactly the colours of the chosen skin file.
        const ui::SkinColours skin = skin_file_colours(shell::stored_skin_data(look.row));
        // The top byte of a QRgb is alpha. The mask clears it, so 0xFF102030 compares as 0x102030.
        EXPECT_EQ(window.rgb() & 0xFFFFFFu, skin[ui::SkinRole::window]);
        EXPECT_EQ(text.rgb() & 0xFFFFFFu, skin[ui::SkinRole::window_text]);
        EXPECT_EQ(view.palette().color(QPalette::Button).rgb() & 0xFFFFFFu, skin[ui::SkinRole::button]);
        EXPECT_EQ(view.palette().color(QPalette::Highlight).rgb() & 0xFFFFFFu, skin[ui::SkinRole::highlight]);
        // The expected colours above follow the stored data, so they would not notice two skins
        // swapped there. These fixed ranges tie each row to its look: row 1 needs a lightness of
        // at least 200 and a hue from 190 to 225.
        EXPECT_GE(window.lightness(), look.min_window_lightness) << window.name().toStdString();
        EXPECT_LE(window.lightness(), look.max_window_lightness) << window.name().toStdString();
        EXPECT_LE(window.hslSaturation(), look.max_window_saturation) << window.name().toStdString();
        // Qt reports a hue of -1 for pure greys, so a hue range makes sense only for a coloured
        // skin.
        if (look.min_hue >= 0) {
            EXPECT_GE(window.hslHue(), look.min_hue);
            EXPECT_LE(window.hslHue(), look.max_hue);
        }
        // Captions stay readable on the skin.
        EXPECT_GE(std::abs(text.lightness() - window.lightness()), 120);
        // Every widget of the window wears the skin, not only the window.
        QWidget* edit = view.widget_for(shell::start_names::change_log);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->palette().color(QPalette::Window), window);
        windows_seen.push_back(window.rgb());

        const auto path = save_screenshot(view, std::string("skin_start_window_") + std::to_string(look.row) + ".png");
        const QImage shot(QString::fromStdString(path.string()));
        ASSERT_FALSE(shot.isNull());
        // A pixel of the window's own background, below the latest-version label.
        EXPECT_EQ(QColor(shot.pixel(200, 20)).rgb(), window.rgb());
    }
    // Fatal, because the comparisons below index three entries.
    ASSERT_EQ(windows_seen.size(), 3u);
    EXPECT_NE(windows_seen[0], windows_seen[1]);
    EXPECT_NE(windows_seen[1], windows_seen[2]);
    EXPECT_NE(windows_seen[0], windows_seen[2]);
}

TEST_F(SkinsOnScreen, SkinReachesTheEditorWindowOpenedLater)
{
    apply_skin_row(0);
    // Kept by value, since the load click closes the start window and its view can't be asked
    // afterwards.
    const QColor window = start_view().palette().color(QPalette::Window);
    start_view().widget_as<QPushButton>(shell::start_names::load_button)->click();
    QApplication::processEvents();
    ASSERT_NE(program.editor_window(), nullptr);
    qt_front::WindowView* editor = renderer.view_for(*program.editor_window());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->palette().color(QPalette::Window), window);
    save_screenshot(*editor, "skin_editor_window_0.png");
}

TEST_F(SkinsOnScreen, LatestVersionShowsOnTheStartWindow)
{
    auto* label = start_view().widget_as<QLabel>(shell::start_names::latest_version_label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("2.6"));
}

// A bare confirm must give the same colour as choosing row 0. Row 2 in between shows that the
// colour really changes, so the last comparison can't pass just because nothing happens.
TEST_F(SkinsOnScreen, ConfirmWithoutTouchingTheComboAppliesHeavyMetal)
{
    start_view().widget_as<QPushButton>(shell::start_names::skin_button)->click();
    QApplication::processEvents();
    const QColor untouched = start_view().palette().color(QPalette::Window);
    apply_skin_row(2);
    EXPECT_NE(start_view().palette().color(QPalette::Window), untouched);
    apply_skin_row(0);
    EXPECT_EQ(start_view().palette().color(QPalette::Window), untouched);
}

TEST_F(SkinsOnScreen, SecondSkinInARowStays)
{
    apply_skin_row(2);
    const QColor black = start_view().palette().color(QPalette::Window);
    apply_skin_row(1);
    const QColor light_blue = start_view().palette().color(QPalette::Window);
    EXPECT_NE(light_blue, black);
    // The same two skins again: light blue must come out as it did the first time, with nothing
    // left over from black.
    apply_skin_row(2);
    apply_skin_row(1);
    EXPECT_EQ(start_view().palette().color(QPalette::Window), light_blue);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), light_blue);
}

TEST_F(SkinsOnScreen, UnreadableSkinDataLeavesTheAppliedSkin)
{
    apply_skin_row(1);
    const QColor before = QApplication::palette().color(QPalette::Window);
    const QString sheet = qApp->styleSheet();
    const std::string good(shell::stored_skin_data(2));
    // Three kinds of damage to a valid skin: the first four bytes gone, the second half gone, and
    // no data at all. The source is row 2 while row 1 is applied, so even a partly loaded skin
    // would show as a changed colour.
    for (const std::string& bad : {good.substr(4), good.substr(0, good.size() / 2), std::string()}) {
        shell::attach_skin_from_memory(*program.skin_loader(), bad, "", 0, 0, 0);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), before);
        EXPECT_EQ(start_view().palette().color(QPalette::Window), before);
        EXPECT_EQ(qApp->styleSheet(), sheet);
    }
}

}  // namespace
}  // namespace mm::test
