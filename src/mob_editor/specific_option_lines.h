#pragma once

// The option rows of the pages 特定实体 and 特定组选项: what one option of the two tables is, and
// the display line and YAML line that one answer to it makes for the Options section.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mm::mob_editor {

// How an option is answered on its page.
enum class OptionInput {
    YesNo,  // choice combo "是" (true) / "否" (false); value box hidden
    Choice,  // choice combo with the option's choice list; value box hidden
    Value,  // value box shown, choice combo hidden
    Pose,  // both shown: the choice names the body part (and its key), the value box its angles
};

// One entry of a choice list: the choice combo's item and the YAML value it writes (for a pose
// part, the key it writes).
struct OptionChoice {
    std::string_view text;
    std::string_view value;
};

// One option of a kind or group. Empty label: the option text; empty comment label: the label.
struct EntityOption {
    std::string_view owner;  // the kind or group: the first combo's item
    std::string_view text;  // the option combo's item
    OptionInput input;
    std::string_view key;  // the YAML key; empty for the pose option, whose key is the part's
    std::string_view label = {};
    std::string_view comment_label = {};
    // Value and pose options: the word before the typed value. A choice option with a value word
    // writes "[word： choice]" and "label[word=choice]".
    std::string_view value_word = {};
    std::span<const OptionChoice> choices = {};

    std::string_view display_label() const { return label.empty() ? text : label; }
    std::string_view tag_label() const { return comment_label.empty() ? display_label() : comment_label; }
};

// A kind or group with its options in combo order.
struct OptionOwner {
    std::string_view label;
    std::span<const EntityOption> options;
};

// Groups consecutive rows of a table by their owner, in table order.
std::vector<OptionOwner> group_by_owner(std::span<const EntityOption> table);

// Option `option` of owner `owner`, or nullptr when either index is outside `owners`.
const EntityOption* option_at(std::span<const OptionOwner> owners, int owner, int option);

// The scopes written into the display line's last part and the comment tag.
inline constexpr std::string_view specific_entity_scope = "特定实体";
inline constexpr std::string_view option_group_scope = "特定组选项";

inline constexpr std::string_view yes_no_choice_texts[] = {"是", "否"};

struct OptionRow {
    std::string display;
    std::string yaml;
};

// The row that `option` makes with choice index `choice` and typed value `value`, or nothing when
// the answer makes no row: a yes/no or choice index outside the list, an empty value for a value
// option. A pose part is written also with an empty value. Only what the answer kind reads is used.
std::optional<OptionRow> make_option_row(std::string_view scope, const EntityOption& option, int choice,
                                         std::string_view value);

}  // namespace mm::mob_editor
