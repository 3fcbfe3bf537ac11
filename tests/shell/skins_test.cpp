#include "shell/skins.h"

#include "resources/resources.h"
#include "shell/program.h"
#include "support/list_contents.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using mm::test::ProgramFixture;
using mm::test::SkinApplication;
namespace names = mm::shell::start_names;

// Throws when the path has no resource, so a mistyped path fails the test at once.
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
    const auto& items = mm::test::items_of(f.start_window().combo_box(names::skin_combo));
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

TEST(Skins, SkinLibraryIsMappedAtStartUpAndNoSkinIsApplied)
{
    ProgramFixture f;
    mm::shell::SkinLoader* loader = f.program.skin_loader();
    ASSERT_NE(loader, nullptr);
    auto& dll = loader->loader();
    EXPECT_NE(dll.module_base(), 0u);
    const std::uint32_t attach = dll.get_export("SkinH_AttachRes");
    EXPECT_NE(attach, 0u);
    EXPECT_EQ(dll.get_export("1"), attach);
    EXPECT_TRUE(f.skins.applied.empty());
    EXPECT_TRUE(f.skins.painted.empty());
}

TEST(Skins, ConfirmWithoutTouchingTheComboAppliesHeavyMetal)
{
    ProgramFixture f;
    confirm(f);
    ASSERT_EQ(f.skins.applied.size(), 1u);
    EXPECT_EQ(f.skins.applied[0], applied_with_defaults("skins/重金属.she"));
    ASSERT_EQ(f.skins.painted.size(), 1u);
    EXPECT_EQ(f.skins.painted[0], mm::test::skin_file_colours(stored("skins/重金属.she")));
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
        ASSERT_EQ(f.skins.painted.size(), 1u);
        EXPECT_EQ(f.skins.painted[0], mm::test::skin_file_colours(stored(c.resource)));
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
    ASSERT_EQ(f.skins.painted.size(), 2u);
    EXPECT_EQ(f.skins.painted.back(), mm::test::skin_file_colours(stored("skins/黑.she")));
}

TEST(Skins, ConfirmWithNoSelectionDoesNothing)
{
    ProgramFixture f;
    // Row -1 clears the selection; confirming then must neither apply a skin nor show a message.
    f.start_window().combo_box(names::skin_combo).set_selected(-1);
    confirm(f);
    EXPECT_TRUE(f.skins.applied.empty());
    EXPECT_TRUE(f.desktop.messages.empty());
}

TEST(Skins, RowsWithoutASkinGiveNoData)
{
    // The combo rows run from 0 to 2, so -1 lies just before them, 3 just after, and 100 far
    // outside.
    for (int row : {-1, 3, 100})
        EXPECT_TRUE(mm::shell::stored_skin_data(row).empty()) << row;
}

TEST(Skins, WithoutAPainterTheButtonDrawsNothing)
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

TEST(Skins, AttachHandsItsArgumentsToTheSkinLibrary)
{
    mm::test::RecordingSkinLibrary skins;
    auto loader = mm::shell::create_skin_loader(&skins);
    mm::shell::attach_skin_from_memory(*loader, stored("skins/黑.she"), "", 0, 0, 0);
    EXPECT_TRUE(skins.painted.empty()) << "no skin library mapped yet";
    mm::shell::load_skin_library(*loader);
    skins.watch(*loader);
    mm::shell::attach_skin_from_memory(*loader, stored("skins/淡蓝.she"), "secret", 1, -2, 3);
    mm::shell::attach_skin_from_memory(*loader, stored("skins/淡蓝.she"), "secret", 1, -2, 3);
    ASSERT_EQ(skins.applied.size(), 2u);
    EXPECT_EQ(skins.applied[0], (SkinApplication {stored("skins/淡蓝.she"), "secret", 1, -2, 3}));
    EXPECT_EQ(skins.applied[1], skins.applied[0]);
    ASSERT_EQ(skins.painted.size(), 2u);
    EXPECT_EQ(skins.painted[0], mm::test::skin_file_colours(stored("skins/淡蓝.she")));
    mm::shell::release_skin_loader(loader);
    EXPECT_EQ(loader, nullptr);
}

// The skin library reads untrusted data: whatever breaks the format, or is cut short, changes
// nothing, and the skin applied before stays.
TEST(Skins, UnreadableSkinDataChangesNothing)
{
    const std::string good = stored("skins/黑.she");
    struct BadCase {
        const char* name;
        std::string data;
    };
    const BadCase cases[] = {
        {"Empty", ""},
        {"MarkOnly", ".SHE"},
        {"NoMark", good.substr(4)},
        {"OtherMark", ".SHX" + good.substr(4)},
        {"CutShort", good.substr(0, good.size() / 2)},
        {"CutInsideAColour", good.substr(0, good.rfind('#') + 3)},
        {"ShortColour", good + "window=#12345\n"},
        {"LongColour", good + "window=#1234567\n"},
        {"NotHex", good + "base=#GG0000\n"},
        {"ColourName", good + "text=red\n"},
        {"LineWithoutEquals", good + "window\n"},
        {"MissingKey", ".SHE\nwindow=#000000\n"},
    };
    mm::test::RecordingSkinLibrary skins;
    auto loader = mm::shell::create_skin_loader(&skins);
    mm::shell::load_skin_library(*loader);
    mm::shell::attach_skin_from_memory(*loader, good, "", 0, 0, 0);
    ASSERT_EQ(skins.painted.size(), 1u);
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        mm::shell::attach_skin_from_memory(*loader, c.data, "", 0, 0, 0);
        EXPECT_EQ(skins.painted.size(), 1u);
    }
    // The library still works afterwards.
    mm::shell::attach_skin_from_memory(*loader, stored("skins/淡蓝.she"), "", 0, 0, 0);
    ASSERT_EQ(skins.painted.size(), 2u);
    EXPECT_EQ(skins.painted[1], mm::test::skin_file_colours(stored("skins/淡蓝.she")));
}

TEST(Skins, SkinDataAllowsCommentsUnknownKeysCrLfAndRepeatedKeys)
{
    const std::string data = ".SHE\r\n# a comment\r\n\r\nwindow=#FFFFFF\r\nwindow_text=#F0F0F0\r\nbase=#000000\r\n"
                             "alternate_base=#111111\r\ntext=#FFFFFF\r\nbutton=#202020\r\nbutton_text=#EEEEEE\r\n"
                             "highlight=#3366cc\r\nhighlighted_text=#FFFFFF\r\nborder=#404040\r\nshadow_depth=#01\r\n"
                             "window=#102030";
    mm::test::RecordingSkinLibrary skins;
    auto loader = mm::shell::create_skin_loader(&skins);
    mm::shell::load_skin_library(*loader);
    mm::shell::attach_skin_from_memory(*loader, data, "", 0, 0, 0);
    ASSERT_EQ(skins.painted.size(), 1u);
    EXPECT_EQ(skins.painted[0][mm::ui::SkinRole::window], 0x102030u);
    EXPECT_EQ(skins.painted[0][mm::ui::SkinRole::highlight], 0x3366CCu);
    EXPECT_EQ(skins.painted[0][mm::ui::SkinRole::border], 0x404040u);
}

// The skin host module draws only a whole set of colours, whoever calls it.
TEST(Skins, HostModuleDrawsOnlyAWholeSetOfColours)
{
    mm::test::RecordingSkinLibrary skins;
    auto loader = mm::shell::create_skin_loader(&skins);
    auto& machine = loader->machine();
    const std::uint32_t host = machine.load_library("SKINHOST");
    ASSERT_NE(host, 0u);
    const std::uint32_t colour = machine.procedure_by_name(host, "SkinHost_Colour");
    const std::uint32_t apply = machine.procedure_by_name(host, "SkinHost_Apply");
    ASSERT_NE(colour, 0u);
    ASSERT_NE(apply, 0u);
    EXPECT_EQ(machine.call(apply, {}), 0u);
    EXPECT_EQ(machine.call(colour, {static_cast<std::uint32_t>(mm::ui::skin_role_count), 0}), 0u);
    EXPECT_EQ(machine.call(colour, {0, 0x1000000}), 0u);
    for (std::uint32_t role = 0; role + 1 < mm::ui::skin_role_count; ++role)
        EXPECT_EQ(machine.call(colour, {role, 0x123456}), 1u);
    EXPECT_EQ(machine.call(apply, {}), 0u) << "one role missing";
    for (std::uint32_t role = 0; role < mm::ui::skin_role_count; ++role)
        machine.call(colour, {role, role});
    EXPECT_EQ(machine.call(apply, {}), 1u);
    EXPECT_TRUE(skins.painted.empty()) << "drawn after the call, not inside it";
    loader->paint_applied(true);
    EXPECT_EQ(machine.call(apply, {}), 0u) << "each set is taken once";
    loader->paint_applied(true);
    ASSERT_EQ(skins.painted.size(), 1u);
    EXPECT_EQ(skins.painted[0][mm::ui::SkinRole::border], static_cast<std::uint32_t>(mm::ui::SkinRole::border));

    // A set applied by a call that did not come back is not drawn.
    for (std::uint32_t role = 0; role < mm::ui::skin_role_count; ++role)
        machine.call(colour, {role, 0});
    machine.call(apply, {});
    loader->paint_applied(false);
    loader->paint_applied(true);
    EXPECT_EQ(skins.painted.size(), 1u);
}

}  // namespace
