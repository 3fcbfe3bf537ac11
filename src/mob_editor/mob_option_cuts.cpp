#include "mob_editor/mob_option_cuts.h"

#include "common/text.h"
#include "mob_editor/general_option_tables.h"
#include "mob_editor/group_options.h"
#include "mob_editor/mob_tables.h"
#include "mob_editor/specific_entity_kinds.h"
#include "mob_editor/specific_option_lines.h"

#include <optional>
#include <span>
#include <vector>

namespace mm::reader {

namespace {

using mob_editor::EntityOption;
using mob_editor::OptionInput;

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

constexpr std::string_view general_scope = "通用";
constexpr std::string_view yes_answer = "是或否： 是";
constexpr std::string_view no_answer = "是或否： 否";
constexpr std::string_view numeric_answer = "数值：";

// Kinds 村民 and 僵尸村民 write the same Profession lines; only the comment tells them apart.
constexpr std::string_view profession_key = "Profession";
constexpr std::string_view profession_test_start = "#[[特定实体]设置当前职业";
constexpr std::string_view profession_test_end = "自身的职业";
constexpr std::string_view zombie_villager_test = "与治愈后";
constexpr std::string_view zombie_villager_owner = "僵尸村民";

// Stands for the typed value while a value row's display line is made, then splits it.
constexpr std::string_view value_placeholder = "\x1F";

// "[" label "] [" answer "] [通用]", as page 通用 shows its entries.
std::string general_display(std::string_view label, std::string_view answer)
{
    return common::concat({"[", label, "] [", answer, "] [", general_scope, "]"});
}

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
                            mob_editor::make_option_row(scope, option, 0, "")->display, ""});
            rows.push_back({Lookup::No, std::string(option.key), "false", option.owner,
                            mob_editor::make_option_row(scope, option, 1, "")->display, ""});
            break;
        case OptionInput::Choice:
            for (std::size_t i = 0; i < option.choices.size(); ++i) {
                rows.push_back({Lookup::Enumeration, std::string(option.key), std::string(option.choices[i].value),
                                option.owner, mob_editor::make_option_row(scope, option, static_cast<int>(i), "")->display,
                                ""});
            }
            break;
        case OptionInput::Value:
            add_value_row(rows, option.key, option.owner,
                          mob_editor::make_option_row(scope, option, 0, value_placeholder)->display);
            break;
        case OptionInput::Pose:
            for (std::size_t i = 0; i < option.choices.size(); ++i) {
                add_value_row(rows, option.choices[i].value, option.owner,
                              mob_editor::make_option_row(scope, option, static_cast<int>(i), value_placeholder)->display);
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
        for (const mob_editor::GeneralOption& option : mob_editor::yes_no_options) {
            out.push_back({Lookup::Yes, std::string(option.key), "true", "", general_display(option.label, yes_answer), ""});
            out.push_back({Lookup::No, std::string(option.key), "false", "", general_display(option.label, no_answer), ""});
        }
        for (const mob_editor::GeneralOption& option : mob_editor::numeric_options) {
            add_value_row(out, option.key, "",
                          general_display(option.label, common::concat({numeric_answer, value_placeholder})));
        }
        add_entity_option_rows(out, mob_editor::specific_entity_scope, mob_editor::specific_entity_options);
        add_entity_option_rows(out, mob_editor::option_group_scope, mob_editor::group_options);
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
    for (const mob_editor::DespawnAnswer& answer : mob_editor::despawn_answers) {
        if (answer.value == value)
            return general_display(mob_editor::yes_no_options[mob_editor::despawn_row].label, answer.answer);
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

}  // namespace

bool is_pose_header_line(std::string_view yaml_line)
{
    const std::string_view header = mob_editor::pose_header_line;
    const std::string_view after_key = header.substr(header.find(':'));
    return common::text_between_markers(yaml_line, "  ", after_key) == "Pose";
}

std::string mob_option_display_line_of(std::string_view yaml_line)
{
    return table_display(yaml_line).value_or(common::trim_blanks(yaml_line));
}

}  // namespace mm::reader
