#pragma once

// A running editor whose mob pages are filled through their handlers, saved with the generate
// button and dropped back on the editor window.

#include "common/encoding.h"
#include "mob_editor/ai_names.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_names.h"
#include "reader/reader_test_support.h"
#include "support/list_contents.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mm::test {

// Every list a mob reader fills, as a user sees it: display lists, YAML lists and drop rows.
struct MobLists {
    std::map<std::string, std::vector<std::string>> lists;
    std::vector<std::vector<std::string>> drop_rows;
    bool operator==(const MobLists&) const = default;
};

inline MobLists mob_lists_of(const ui::Window& window)
{
    MobLists out;
    namespace names = mob_editor::mob_names;
    namespace general = mob_editor::general_option_names;
    namespace ai = mob_editor::ai_names;
    for (ui::ListBoxName list :
         {general::display_list, general::yaml_list, ai::goal_display_list, ai::goal_yaml_list, ai::target_display_list, ai::target_yaml_list,
          names::drops_yaml_list, names::damage_display_list, names::damage_yaml_list, names::kill_message_list})
        out.lists[std::string(list.text())] = mm::test::items_of(window.list_box(list));
    out.drop_rows = mm::test::rows_of(window.list_view(mob_editor::mob_names::drops_display_view));
    return out;
}

class MobReaderFixture : public ReaderFixture {
public:
    using ReaderFixture::items;
    using ReaderFixture::text;
    std::vector<std::string> items(ui::ListBoxName list) const { return mm::test::items_of(window.list_box(list)); }
    const std::string& text(ui::EditBoxName box) const { return window.edit_box(box).text(); }

    void type(ui::EditBoxName box, std::string text) { window.edit_box(box).user_type(std::move(text)); }
    void choose(ui::ComboBoxName combo, int index) { window.combo_box(combo).user_choose(index); }
    // A check box, radio box or button.
    void click(ui::AnyName name)
    {
        switch (name.kind) {
        case ui::ControlKind::CheckBox:
            window.check_box(ui::CheckBoxName(name.text)).user_click();
            break;
        case ui::ControlKind::RadioBox:
            window.radio_box(ui::RadioBoxName(name.text)).user_click();
            break;
        default:
            window.button(ui::ButtonName(name.text)).user_click();
            break;
        }
    }
    void answer(std::string text) { program.desktop.queue_answer(std::move(text)); }

    const std::string& mob_preview() const { return text(mob_editor::mob_names::preview_box); }

    // Clicks the mob's generate button and returns the saved file's path.
    std::filesystem::path save_mob()
    {
        click(mob_editor::mob_names::save_button);
        return program.program_directory() / "Mobs" / (text(mob_editor::mob_names::name_box) + ".yml");
    }

    static std::string file_text(const std::filesystem::path& path)
    {
        return common::read_file_bytes(path).value_or("<missing>");
    }

    // Drops the files on the editor window with the mob radio box checked.
    void drop_mob_file(const std::filesystem::path& path)
    {
        window.radio_box(mob_editor::mob_names::read_radio).set_checked(true);
        window.drop_target("拖放对象1").user_drop(path.string());
    }
};

}  // namespace mm::test
