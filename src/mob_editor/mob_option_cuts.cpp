// The Options section of a mob file read back: each option line's display line, found in the
// option rows of the pages 通用, 特定实体 and 特定组选项 read in reverse.

#include "common/text.h"
#include "editor/list_section.h"
#include "mob_editor/general_option_tables.h"
#include "mob_editor/group_options.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_general_options.h"
#include "mob_editor/specific_entity_kinds.h"
#include "mob_editor/specific_option_lines.h"
#include "reader/reading_pipeline.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mm::mob_editor {

namespace {

enum class Lookup { Yes,
                    No,
                    Enumeration,
                    Value };

// One writer row seen from its line: looked up by key (and, for enumerations, value). A value row
// shows `before`, the typed value and `after`; every other row shows `before` alone.
struct DisplayRow {
    Lookup lookup;
    std::string key;
    std::string value;
    std::string_view owner;
    std::string before;
    std::string after;
};

// Kinds 村民 and 僵尸村民 write the same Profession lines; only the comment tells them apart.
constexpr std::string_view profession_key = "Profession";
constexpr std::string_view profession_test_start = "#[[特定实体]设置当前职业";
constexpr std::string_view profession_test_end = "自身的职业";
constexpr std::string_view zombie_villager_test = "与治愈后";
constexpr std::string_view zombie_villager_owner = "僵尸村民";

// Stands for the typed value while a value row's display line is made, then splits it.
constexpr std::string_view value_placeholder = "\x1F";

void add_value_row(std::vector<DisplayRow>& rows, std::string_view key, std::string_view owner, std::string_view display)
{
    const std::size_t at = display.find(value_placeholder);
    rows.push_back({Lookup::Value, std::string(key), "", owner, std::string(display.substr(0, at)),
                    std::string(display.substr(at + value_placeholder.size()))});
}

void add_entity_option_rows(std::vector<DisplayRow>& rows, std::string_view scope, std::span<const EntityOption> options)
{
    for (const EntityOption& option : options) {
        switch (option.input) {
        case OptionInput::YesNo:
            rows.push_back({Lookup::Yes, std::string(option.key), "true", option.owner,
                            make_option_row(scope, option, 0, "")->display, ""});
            rows.push_back({Lookup::No, std::string(option.key), "false", option.owner,
                            make_option_row(scope, option, 1, "")->display, ""});
            break;
        case OptionInput::Choice:
            for (std::size_t i = 0; i < option.choices.size(); ++i) {
                rows.push_back({Lookup::Enumeration, std::string(option.key), std::string(option.choices[i].value),
                                option.owner, make_option_row(scope, option, static_cast<int>(i), "")->display,
                                ""});
            }
            break;
        case OptionInput::Value:
            add_value_row(rows, option.key, option.owner,
                          make_option_row(scope, option, 0, value_placeholder)->display);
            break;
        case OptionInput::Pose:
            for (std::size_t i = 0; i < option.choices.size(); ++i) {
                add_value_row(rows, option.choices[i].value, option.owner,
                              make_option_row(scope, option, static_cast<int>(i), value_placeholder)->display);
            }
            break;
        }
    }
}

// Every writer row in the order the first of several equal lookups is taken.
const std::vector<DisplayRow>& display_rows()
{
    static const std::vector<DisplayRow> rows = [] {
        std::vector<DisplayRow> out;
        for (const GeneralOption& option : yes_no_options) {
            out.push_back({Lookup::Yes, std::string(option.key), "true", "", general_option_display(option.label, yes_answer), ""});
            out.push_back({Lookup::No, std::string(option.key), "false", "", general_option_display(option.label, no_answer), ""});
        }
        for (const GeneralOption& option : numeric_options) {
            add_value_row(out, option.key, "",
                          general_option_display(option.label, common::concat({numeric_answer_prefix, value_placeholder})));
        }
        add_entity_option_rows(out, specific_entity_scope, specific_entity_options);
        add_entity_option_rows(out, option_group_scope, group_options);
        return out;
    }();
    return rows;
}

const DisplayRow* find_row(Lookup lookup, std::string_view key, std::string_view value = {},
                           std::string_view owner = {})
{
    for (const DisplayRow& row : display_rows()) {
        if (row.lookup != lookup || row.key != key)
            continue;
        if (lookup == Lookup::Enumeration && row.value != value)
            continue;
        if (!owner.empty() && row.owner != owner)
            continue;
        return &row;
    }
    return nullptr;
}

bool is_enumerated_key(std::string_view key)
{
    for (const DisplayRow& row : display_rows()) {
        if (row.lookup == Lookup::Enumeration && row.key == key)
            return true;
    }
    return false;
}

// The Despawn answers other than yes and no show their own text whatever the key.
std::optional<std::string> despawn_display(std::string_view value)
{
    for (const DespawnAnswer& answer : despawn_answers) {
        if (answer.value == value)
            return general_option_display(yes_no_options[despawn_row].label, answer.answer);
    }
    return std::nullopt;
}

std::optional<std::string> table_display(std::string_view yaml_line)
{
    const std::string test = common::text_between_markers(yaml_line, profession_test_start, profession_test_end);
    const std::string value = common::text_between_markers(yaml_line, ": ", "  #[");
    const std::string key = common::text_between_markers(yaml_line, "    ", ": ");
    const DisplayRow* row = nullptr;
    if (value == "true") {
        row = find_row(Lookup::Yes, key);
    } else if (value == "false") {
        row = find_row(Lookup::No, key);
    } else if (std::optional<std::string> despawn = despawn_display(value)) {
        return despawn;
    } else if (is_enumerated_key(key)) {
        const bool zombie_villager = key == profession_key && test == zombie_villager_test;
        row = find_row(Lookup::Enumeration, key, value, zombie_villager ? zombie_villager_owner : "");
    } else {
        row = find_row(Lookup::Value, key);
        if (row)
            return common::concat({row->before, value, row->after});
    }
    if (!row)
        return std::nullopt;
    return row->before;
}

// The Pose header line the builder writes before the first pose line; it belongs to no list.
bool is_pose_header_line(std::string_view yaml_line)
{
    const std::string_view header = pose_header_line;
    const std::string_view after_key = header.substr(header.find(':'));
    return common::text_between_markers(yaml_line, "  ", after_key) == "Pose";
}

// The display line the writers show for an option line. Shared keys show the first writer row's
// label; a line that fits no row shows itself, trimmed, so that every YAML line has its display line.
std::string mob_option_display_line_of(std::string_view yaml_line)
{
    return table_display(yaml_line).value_or(common::trim_blanks(yaml_line));
}

}  // namespace

void read_options(ui::Window& window, const MobSection& section, MobReaderTexts& /*texts*/)
{
    const std::optional<std::vector<std::string>> lines = reader::cut_common_section(window, section.key, section.title);
    editor::ListSection list = editor::section_of(window, *section.list);
    for (const std::string& line : *lines) {
        if (!is_pose_header_line(line))
            list.add(mob_option_display_line_of(line), line);
    }
}

}  // namespace mm::mob_editor
