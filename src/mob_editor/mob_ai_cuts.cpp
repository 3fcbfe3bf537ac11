// The AIGoalSelectors and AITargetSelectors sections of a mob file read back: every line into the
// section's YAML list and its display line rebuilt from the AI pages' rows, found by the key the
// line names. The goal page's parameter cache is the scratch space of both readers.

#include "common/markers.h"
#include "common/text.h"
#include "editor/list_section.h"
#include "mob_editor/ai_lines.h"
#include "mob_editor/ai_names.h"
#include "mob_editor/ai_selector_tables.h"
#include "mob_editor/mob_format.h"
#include "reader/reading_pipeline.h"

#include <span>
#include <string>
#include <vector>

namespace mm::mob_editor {

namespace {

namespace names = ai_names;

struct FoundRow {
    const AiGroup* group = nullptr;
    const AiSelector* row = nullptr;
};

// The first row of `shape`s (or of any shape with parameters in braces) whose key is `key`.
FoundRow find_row(std::span<const AiGroup> groups, std::string_view key, bool braced)
{
    for (const AiGroup& group : groups) {
        for (const AiSelector& row : group.rows) {
            const bool fits = braced ? (row.shape == AiShape::OneParameter || row.shape == AiShape::SeveralParameters)
                                     : row.shape == AiShape::NoParameter;
            if (fits && row.key == key)
                return {&group, &row};
        }
    }
    return {};
}

std::string_view shown_name(const AiGroup& group, const AiSelector& row, std::string_view key)
{
    const AiParameter* parameter = find_ai_parameter(group.parameters, row.key, key);
    return parameter ? parameter->shown : std::string_view();
}

bool asks(const AiSelector& row, std::string_view key)
{
    for (std::string_view asked : ai_asked_keys(row)) {
        if (asked == key)
            return true;
    }
    return false;
}

// The display lines of a braced line, from the pieces in the key box, in the order they stand.
std::vector<std::string> parameter_displays(ui::Window& window, std::span<const AiGroup> groups,
                                            const AiLineTexts& texts)
{
    std::vector<std::string> out;
    const FoundRow found = find_row(groups, texts.key, true);
    if (!found.row)
        return out;
    const AiGroup& group = *found.group;
    const AiSelector& row = *found.row;
    ui::EditBox& display_box = window.edit_box(names::cache_display_box);
    const std::vector<std::string> pieces = common::split_text(window.edit_box(names::cache_keys_box).text(), common::crlf);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string piece = common::concat({pieces[i], common::crlf});
        const std::string key = common::text_between_markers(piece, "", ai_key_value_separator);
        const std::string value = common::text_between_markers(
            piece, common::concat({key, ai_key_value_separator}), common::crlf);
        if (row.shape == AiShape::OneParameter) {
            if (key == row.parameters[0])
                out.push_back(ai_one_parameter_display(row.label, shown_name(group, row, key), value, group.tag));
            continue;
        }
        if (asks(row, key))
            display_box.append(ai_display_piece(shown_name(group, row, key), value));
        if (i + 1 == pieces.size())
            out.push_back(ai_several_parameters_display(row.label, display_box.text(), group.tag));
    }
    return out;
}

// A row whose value follows its key after a blank is known by its comment tag.
std::vector<std::string> after_blank_displays(std::span<const AiGroup> groups, std::string_view line)
{
    for (const AiGroup& group : groups) {
        for (const AiSelector& row : group.rows) {
            if (row.shape != AiShape::AfterBlank)
                continue;
            // The tag from its "#[" on.
            const std::string tag = common::comment_tag(common::concat({"[", group.tag, "]", row.label})).substr(2);
            if (common::find_text(line, tag) == -1)
                continue;
            const std::string value = common::text_between_markers(
                line, common::concat({"- ", row.key, " "}), ai_comment_start);
            return {ai_one_parameter_display(row.label, shown_name(group, row, ""), value, group.tag)};
        }
    }
    return {};
}

std::vector<std::string> plain_displays(std::span<const AiGroup> groups, std::string_view entry)
{
    const FoundRow found = find_row(groups, entry, false);
    if (!found.row)
        return {};
    return {ai_plain_display(found.row->label, found.group->tag)};
}

void read_ai_section(ui::Window& window, const MobSection& section, std::span<const AiGroup> groups, AiLineTexts& texts)
{
    const std::optional<std::vector<std::string>> lines = reader::cut_common_section(window, section.key, section.title);
    if (!lines)
        return;
    ui::EditBox& keys_box = window.edit_box(names::cache_keys_box);
    for (const std::string& line : *lines) {
        keys_box.set_text("");
        window.edit_box(names::cache_display_box).set_text("");
        texts.entry = common::text_between_markers(line, ai_entry_prefix, ai_comment_start);
        texts.key = common::text_between_markers(line, ai_entry_prefix, ai_parameters_open);
        texts.parameters = common::text_between_markers(line, ai_parameters_open, ai_parameters_close);
        if (!texts.parameters.empty()) {
            for (const std::string& piece : common::split_text(texts.parameters, ai_parameter_separator))
                keys_box.append(common::concat({piece, common::crlf}));
        }

        std::vector<std::string> displays;
        if (common::find_text(line, ai_parameters_close) != -1)
            displays = parameter_displays(window, groups, texts);
        else if (displays = after_blank_displays(groups, line); displays.empty())
            displays = plain_displays(groups, texts.entry);

        // A hand-edited line that gives no display line, or several, shows itself: one per YAML line.
        std::string display = displays.size() == 1 ? displays.front() : common::trim_blanks(line);
        editor::section_of(window, *section.list).add(std::move(display), line);
    }
}

}  // namespace

void read_ai_goals(ui::Window& window, const MobSection& section, MobReaderTexts& texts)
{
    read_ai_section(window, section, ai_goal_groups, texts.goal);
}

void read_ai_targets(ui::Window& window, const MobSection& section, MobReaderTexts& texts)
{
    read_ai_section(window, section, ai_target_groups, texts.target);
}

}  // namespace mm::mob_editor
