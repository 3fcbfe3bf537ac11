/*
 * Turns the current state of the mob pages' controls into one text. build_mob_text appends the
 * fixed header line, the name and kind, and the base keys, then walks mob_sections in table order
 * and calls the writer stored in each row, passing the row itself so that one writer can serve
 * several sections. The writers share nothing but the output string and the read-only window, so
 * their order matters only for the order of the text. The preview box changes at the very end, in
 * refresh_mob_preview.
 */
#include "mob_editor/mob_text.h"

#include "common/markers.h"
#include "common/text.h"
#include "editor/section_text.h"
#include "mob_editor/entity_kinds.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace mm::mob_editor {

namespace names = mob_names;

namespace {

// Hands on the box's own string without copying it, so the reference is good only while the box
// keeps its text; the writers never change a box.
const std::string& text_of(const ui::Window& window, ui::EditBoxName box)
{
    return window.edit_box(box).text();
}

bool checked(const ui::Window& window, ui::CheckBoxName box)
{
    return window.check_box(box).checked();
}

// The line of a combo's index from its table, or nothing for an index outside it.
template <std::size_t N>
void append_choice(std::string& out, const std::array<BossBarChoice, N>& table, int index)
{
    // With the five styles, index 4 writes the SEGMENTED_20 line, while 5 or -1 writes nothing and
    // the rest of the section still follows.
    if (index >= 0 && static_cast<std::size_t>(index) < N)
        common::append_line(out, table[static_cast<std::size_t>(index)].line);
}

bool is_pose_line(std::string_view line)
{
    // Markers are searched for anywhere in the line. Head and body are recognised by their comment
    // tags, since a bare "Head:" or "Body:" would also match the ItemHead and ItemBody options.
    return std::any_of(pose_markers.begin(), pose_markers.end(),
                       [&](std::string_view marker) { return line.find(marker) != std::string_view::npos; });
}

// The two lines are independent: an empty name drops only the name line, and a combo index without
// an entity kind drops only the type line.
void append_name_and_kind(std::string& out, const ui::Window& window)
{
    const std::string& name = text_of(window, names::name_box);
    if (!name.empty())
        common::append_line(out, common::concat({name, name_line_end}));
    if (auto kind = entity_kind_at(window, window.combo_box(names::kind_combo).selected()))
        common::append_line(out, common::concat({type_key, kind->key, common::comment_tag(common::concat({type_tag, kind->name}))}));
}

// The Disguise line of `value` (the player or the kind) with the comment tag of `tag`.
void append_disguise_line(std::string& out, std::string_view value, std::string_view tag, bool with_dynamic_name)
{
    // The dynamic name adds two pieces, one after the value and one inside the comment tag; both
    // hang on the same flag, so line and tag agree.
    common::append_line(out, common::concat({disguise_key, value, with_dynamic_name ? dynamic_name : "", common::comment_tag(common::concat({tag, with_dynamic_name ? dynamic_name_tag : ""}))}));
}

// Appends a line for either state of the check box: an unchecked switch is written out as such,
// not left out.
void append_switch_line(std::string& out, const ui::Window& window, const BossBarSwitch& row)
{
    common::append_line(out, boss_bar_switch_line(row, checked(window, row.check)));
}

}  // namespace

void write_modules(std::string& out, const ui::Window& window, const MobSection& section)
{
    // Tested before anything is appended, so that no header and end line appear around an empty
    // section.
    if (std::none_of(module_lines.begin(), module_lines.end(), [&](const ModuleLine& row) { return checked(window, row.check); }))
        return;
    common::append_line(out, common::section_header(section.key, section.title));
    for (const ModuleLine& row : module_lines) {
        if (checked(window, row.check))
            common::append_line(out, row.line);
    }
    common::append_line(out, common::section_end(section.title));
}

// Writes bare lines without a section header or end, so the row is unused; the parameter is there
// to fit the writer signature that mob_sections calls.
void write_disguise(std::string& out, const ui::Window& window, const MobSection& /*section*/)
{
    bool with_dynamic_name = checked(window, names::disguise_dynamic_name_check);
    const std::string& player = text_of(window, names::disguise_player_box);
    // A checked player radio with an empty box writes no line; it does not fall back to the kind.
    if (window.radio_box(names::disguise_player_radio).checked() && !player.empty())
        append_disguise_line(out, common::concat({disguise_player, player}), disguise_player_tag, with_dynamic_name);
    if (!window.radio_box(names::disguise_kind_radio).checked())
        return;
    if (auto kind = entity_kind_at(window, window.combo_box(names::disguise_kind_combo).selected()))
        append_disguise_line(out, kind->key, common::concat({disguise_kind_tag, kind->name}), with_dynamic_name);
}

void write_boss_bar(std::string& out, const ui::Window& window, const MobSection& section)
{
    if (!checked(window, names::boss_bar_switch))
        return;
    common::append_line(out, common::section_header(section.key, section.title));
    // The first switch goes ahead of the fields, colour and style, and the loop below writes the
    // others after them, skipping it with subspan(1). The order of boss_bar_switches therefore
    // decides which switch leads.
    append_switch_line(out, window, boss_bar_switches.front());
    editor::append_field_lines(out, window, boss_bar_fields);
    append_choice(out, boss_bar_colours, window.combo_box(names::boss_bar_colour_combo).selected());
    append_choice(out, boss_bar_styles, window.combo_box(names::boss_bar_style_combo).selected());
    for (const BossBarSwitch& row : std::span(boss_bar_switches).subspan(1))
        append_switch_line(out, window, row);
    common::append_line(out, common::section_end(section.title));
}

void write_kill_messages(std::string& out, const ui::Window& window, const MobSection& section)
{
    const ui::ListBox& messages = window.list_box(section.list->display);
    if (messages.count() == 0)
        return;
    common::append_line(out, common::section_header(section.key, section.title));
    // Messages have no separate YAML list, so the displayed items are the text itself. The closing
    // quote travels in the suffix, ahead of the comment tag.
    for (int i = 0; i < messages.count(); ++i)
        common::append_line(out, editor::field_line(kill_message_prefix, messages.item_view(i), common::concat({kill_message_quote, common::comment_tag(section.title)})));
    common::append_line(out, common::section_end(section.title));
}

void write_options(std::string& out, const ui::Window& window, const MobSection& section)
{
    // The display list decides whether the section exists, but the lines come from the YAML list,
    // so the two must be filled and cleared together.
    if (window.list_box(section.list->display).count() == 0)
        return;
    common::append_line(out, common::section_header(section.key, section.title));
    bool pose_written = false;
    const ui::ListBox& lines = window.list_box(section.list->yaml);
    for (int i = 0; i < lines.count(); ++i) {
        const std::string_view line = lines.item_view(i);
        // The Pose header is written once, before the first pose line: CanMove, Head, LeftArm
        // becomes CanMove, Pose, Head, LeftArm. Lines keep their list order, so whatever follows
        // the first pose line ends up below that header, which is why the pose option's text asks
        // for it to be written last.
        if (!pose_written && is_pose_line(line)) {
            common::append_line(out, pose_header_line);
            pose_written = true;
        }
        common::append_line(out, line);
    }
    common::append_line(out, common::section_end(section.title));
}

void write_list_lines(std::string& out, const ui::Window& window, const MobSection& section)
{
    editor::append_list_section(out, window, section.key, section.title, section.list->display, section.list->yaml);
}

void write_drops(std::string& out, const ui::Window& window, const MobSection& section)
{
    // The YAML list is passed in both places, so the drops view is not consulted for whether there
    // is anything to write.
    editor::append_list_section(out, window, section.key, section.title, section.list->yaml, section.list->yaml);
}

void write_fields(std::string& out, const ui::Window& window, const MobSection& section)
{
    // A row without fields also counts as all empty and writes nothing.
    if (std::all_of(section.fields.begin(), section.fields.end(), [&](const editor::FieldLine& row) { return text_of(window, row.box).empty(); }))
        return;
    common::append_line(out, common::section_header(section.key, section.title));
    editor::append_field_lines(out, window, section.fields);
    common::append_line(out, common::section_end(section.title));
}

// Each line of the box, split at CR LF, becomes one quoted entry; a final line end adds none.
void write_attributes(std::string& out, const ui::Window& window, const MobSection& section)
{
    const std::string& text = text_of(window, names::attribute_box);
    // The raw text is tested, so a box holding only a line end still gets the header and end
    // lines.
    if (text.empty())
        return;
    common::append_line(out, common::section_header(section.key, section.title));
    for (const std::string& piece : common::split_text(text, common::crlf))
        common::append_line(out, common::concat({attribute_prefix, piece, attribute_suffix}));
    common::append_line(out, common::section_end(section.title));
}

std::string build_mob_text(const ui::Window& window)
{
    std::string out = editor::text_with_room_of(window.edit_box(names::preview_box));
    common::append_line(out, mob_header_line);
    append_name_and_kind(out, window);
    editor::append_field_lines(out, window, base_keys);
    // A new section needs a row in mob_sections with its writer; its place in that table is its
    // place in the text.
    for (const MobSection& section : mob_sections)
        section.write(out, window, section);
    return out;
}

// Nothing is updated piecemeal: each call reads the controls afresh and replaces whatever the
// preview box held.
void refresh_mob_preview(ui::Window& window)
{
    // Built whole, then written once: one change of the box per rebuild.
    window.edit_box(names::preview_box).set_text(build_mob_text(window));
}

}  // namespace mm::mob_editor
