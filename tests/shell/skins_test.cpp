#include "shell/skins.h"

#include "resources/resources.h"
#include "shell/program.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mm::test::ProgramFixture;
using mm::test::SkinApplication;
namespace names = mm::shell::start_names;

std::string stored(std::string_view path)
{
    const auto bytes = mm::resources::find(path);
    if (!bytes)
        throw std::logic_error("no stored file " + std::string(path));
    return std::string(*bytes);
}

SkinApplication applied_with_defaults(std::string_view path)
{
    return SkinApplication {stored(path), "", 0, 0, 0};
}

void confirm(ProgramFixture& f)
{
    f.start_window().button(names::skin_button).user_click();
}

TEST(Skins, StoredSkinsBeginWithTheirMarkAndFollowTheComboItems)
{
    ProgramFixture f;
    const auto& items = f.start_window().combo_box(names::skin_combo).items();
    ASSERT_EQ(items.size(), mm::shell::stored_skins.size());
    for (std::size_t row = 0; row < items.size(); ++row) {
        const auto& skin = mm::shell::stored_skins[row];
        SCOPED_TRACE(std::string(skin.name));
        EXPECT_EQ(skin.name, items[row]);
        const std::string data = stored(skin.resource);
        EXPECT_GT(data.size(), 4u);
        EXPECT_EQ(data.substr(0, 4), ".SHE");
        EXPECT_EQ(mm::shell::stored_skin_data(static_cast<int>(row)), data);
    }
    EXPECT_NE(stored("skins/重金属.she"), stored("skins/淡蓝.she"));
    EXPECT_NE(stored("skins/淡蓝.she"), stored("skins/黑.she"));
    EXPECT_NE(stored("skins/重金属.she"), stored("skins/黑.she"));
}

TEST(Skins, NoSkinIsAppliedAtStartUp)
{
    ProgramFixture f;
    EXPECT_TRUE(f.skins.applied.empty());
}

TEST(Skins, ConfirmWithoutTouchingTheComboAppliesHeavyMetal)
{
    ProgramFixture f;
    confirm(f);
    ASSERT_EQ(f.skins.applied.size(), 1u);
    EXPECT_EQ(f.skins.applied[0], applied_with_defaults("skins/重金属.she"));
    EXPECT_TRUE(f.desktop.messages.empty());
}

TEST(Skins, EachComboRowAppliesItsSkin)
{
    struct RowCase {
        const char* name;
        int row;
        const char* resource;
    };
    const RowCase cases[] = {
        {"HeavyMetal", 0, "skins/重金属.she"},
        {"LightBlue", 1, "skins/淡蓝.she"},
        {"Black", 2, "skins/黑.she"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFixture f;
        f.start_window().combo_box(names::skin_combo).user_choose(c.row);
        EXPECT_TRUE(f.skins.applied.empty()) << "choosing alone applies nothing";
        confirm(f);
        ASSERT_EQ(f.skins.applied.size(), 1u);
        EXPECT_EQ(f.skins.applied[0], applied_with_defaults(c.resource));
    }
}

TEST(Skins, SecondConfirmReplacesTheFirstSkin)
{
    ProgramFixture f;
    auto& combo = f.start_window().combo_box(names::skin_combo);
    combo.user_choose(1);
    confirm(f);
    combo.user_choose(2);
    confirm(f);
    ASSERT_EQ(f.skins.applied.size(), 2u);
    EXPECT_EQ(f.skins.applied[0], applied_with_defaults("skins/淡蓝.she"));
    EXPECT_EQ(f.skins.applied.back(), applied_with_defaults("skins/黑.she"));
}

TEST(Skins, ConfirmWithNoSelectionDoesNothing)
{
    ProgramFixture f;
    f.start_window().combo_box(names::skin_combo).set_selected(-1);
    confirm(f);
    EXPECT_TRUE(f.skins.applied.empty());
    EXPECT_TRUE(f.desktop.messages.empty());
}

TEST(Skins, RowsWithoutASkinGiveNoData)
{
    for (int row : {-1, 3, 100})
        EXPECT_TRUE(mm::shell::stored_skin_data(row).empty()) << row;
}

TEST(Skins, WithoutASkinLibraryTheButtonDoesNothing)
{
    mm::test::TempDir dir;
    mm::test::RecordingDesktop desktop(dir.path());
    mm::ui::WindowManager windows;
    mm::shell::Program program(windows, desktop);
    program.start();
    program.start_window()->button(names::skin_button).user_click();
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(windows.open_windows().size(), 1u);
}

TEST(Skins, AttachHandsTheArgumentsToTheLoadedLibrary)
{
    mm::test::RecordingSkinLibrary library;
    auto loader = mm::shell::create_skin_loader();
    mm::shell::attach_skin_from_memory(*loader, ".SHE", "", 0, 0, 0);
    EXPECT_TRUE(library.applied.empty());
    mm::shell::load_skin_library(*loader, &library);
    mm::shell::attach_skin_from_memory(*loader, ".SHE\nwindow=#000000\n", "secret", 1, 2, 3);
    ASSERT_EQ(library.applied.size(), 1u);
    EXPECT_EQ(library.applied[0], (SkinApplication {".SHE\nwindow=#000000\n", "secret", 1, 2, 3}));
    mm::shell::release_skin_loader(loader);
    EXPECT_EQ(loader, nullptr);
}

}  // namespace
