/*
 * Turns an option and its answer into the pair of texts kept for it: a line to show and a line of
 * YAML. group_by_owner cuts a flat table into owners, option_at finds an option in the result by
 * two indices, and make_option_row works out label, answer, value and tag for the option's input
 * kind and leaves the layout to row.
 */
#include "mob_editor/specific_option_lines.h"

#include "common/markers.h"

namespace mm::mob_editor {

namespace {

constexpr std::string_view yes_answer = "是或否： 是";
constexpr std::string_view no_answer = "是或否： 否";

// Display line "[" label "] [" answer "] [" scope "]"; YAML line "    " key ": " value, then the
// comment tag "  #[[" scope "]" tag "]***".
OptionRow row(std::string_view scope, std::string_view label, std::string_view answer, std::string_view key,
              std::string_view value, std::string_view tag)
{
    // For example, CanMove answered with yes shows "[是否可以被移动] [是或否： 是] [特定实体]" and writes "
    // CanMove: true" with its tag.
    OptionRow out;
    out.display.append("[").append(label).append("] [").append(answer).append("] [").append(scope).append("]");
    std::string description = "[";
    description.append(scope).append("]").append(tag);
    out.yaml.append("    ").append(key).append(": ").append(value).append(common::comment_tag(description));
    return out;
}

const OptionChoice* chosen(const EntityOption& option, int choice)
{
    if (choice < 0 || static_cast<std::size_t>(choice) >= option.choices.size())
        return nullptr;
    return &option.choices[static_cast<std::size_t>(choice)];
}

}  // namespace

std::vector<OptionOwner> group_by_owner(std::span<const EntityOption> table)
{
    std::vector<OptionOwner> out;
    std::size_t first = 0;
    // Runs one step past the end so that the last owner is closed too; the size test comes first
    // and keeps table[i] in range. An empty table gives no owners.
    for (std::size_t i = 1; i <= table.size(); ++i) {
        if (i == table.size() || table[i].owner != table[first].owner) {
            // Stores a view of the rows, not a copy, so the table must outlive the result.
            out.push_back({table[first].owner, table.subspan(first, i - first)});
            first = i;
        }
    }
    return out;
}

const EntityOption* option_at(std::span<const OptionOwner> owners, int owner, int option)
{
    if (owner < 0 || static_cast<std::size_t>(owner) >= owners.size())
        return nullptr;
    std::span<const EntityOption> options = owners[static_cast<std::size_t>(owner)].options;
    if (option < 0 || static_cast<std::size_t>(option) >= options.size())
        return nullptr;
    return &options[static_cast<std::size_t>(option)];
}

std::optional<OptionRow> make_option_row(std::string_view scope, const EntityOption& option, int choice,
                                         std::string_view value)
{
    const std::string_view label = option.display_label();
    const std::string_view tag = option.tag_label();
    switch (option.input) {
    case OptionInput::YesNo:
        // The choice index follows yes_no_choice_texts: 0 is yes and 1 is no.
        if (choice == 0)
            return row(scope, label, yes_answer, option.key, "true", tag);
        if (choice == 1)
            return row(scope, label, no_answer, option.key, "false", tag);
        return std::nullopt;
    case OptionInput::Value: {
        if (value.empty())
            return std::nullopt;
        std::string answer(option.value_word);
        answer.append(": ").append(value);
        return row(scope, label, answer, option.key, value, tag);
    }
    case OptionInput::Choice: {
        const OptionChoice* entry = chosen(option, choice);
        if (!entry)
            return std::nullopt;
        std::string answer;
        std::string full_tag(tag);
        full_tag.append("[");
        // With a value word, iron horse armour answers "马凯类型： 铁" and its tag ends in "[马凯类型=铁]";
        // without one, only the choice text stands there.
        if (!option.value_word.empty()) {
            answer.append(option.value_word).append("： ");
            full_tag.append(option.value_word).append("=");
        }
        answer.append(entry->text);
        full_tag.append(entry->text).append("]");
        return row(scope, label, answer, option.key, entry->value, full_tag);
    }
    case OptionInput::Pose: {
        // The chosen part supplies the key: 头部 with 0,50,0 writes "    Head: 0,50,0", and the
        // part's name goes into both label and tag.
        const OptionChoice* part = chosen(option, choice);
        if (!part)
            return std::nullopt;
        std::string part_label(label);
        part_label.append("[").append(part->text).append("]");
        std::string answer(option.value_word);
        answer.append(": ").append(value);
        return row(scope, part_label, answer, part->value, value, part_label);
    }
    }
    // Every case returns, so this is reached only by a value outside the enum.
    return std::nullopt;
}

}  // namespace mm::mob_editor
