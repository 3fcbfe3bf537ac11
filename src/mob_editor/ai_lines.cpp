/*
 * Joins labels, tags, keys and typed answers into the display and YAML lines of the AI pages. The
 * YAML builders first put together the entry, meaning the key with its parameters, and hand it to
 * yaml_line, which adds the list prefix and the comment tag. The display builders work alone or
 * around ai_display_piece. All functions are pure, and none of them checks or escapes what it is
 * given.
 */
#include "mob_editor/ai_lines.h"

#include "common/markers.h"

namespace mm::mob_editor {

namespace {

// "[" T "]" L: the description inside the comment tag.
std::string tag_description(std::string_view tag, std::string_view label)
{
    // The tag's own brackets end up inside those of the comment, which is why a finished line
    // shows "#[[" before the tag.
    std::string out = "[";
    out.append(tag).append("]").append(label);
    return out;
}

// The one place where the prefix and comment of an AI YAML line are added, so a change here alters
// all three YAML shapes and must stay in step with the markers in ai_lines.h that lines are cut
// by.
std::string yaml_line(std::string_view entry, std::string_view tag, std::string_view label)
{
    std::string out(ai_entry_prefix);
    out.append(entry).append(common::comment_tag(tag_description(tag, label)));
    return out;
}

}  // namespace

std::string ai_plain_display(std::string_view label, std::string_view tag)
{
    std::string out = "[";
    out.append(label).append("] [").append(tag).append("]");
    return out;
}

std::string ai_display_piece(std::string_view shown, std::string_view value)
{
    // The piece ends in a blank so that several can be appended one after another: "r" and "5"
    // give "[r: 5] ".
    std::string out = "[";
    out.append(shown).append(": ").append(value).append("] ");
    return out;
}

std::string ai_one_parameter_display(std::string_view label, std::string_view shown, std::string_view value,
                                     std::string_view tag)
{
    std::string out = "[";
    // No blank is added before the tag because the piece already brings one.
    out.append(label).append("] ").append(ai_display_piece(shown, value)).append("[").append(tag).append("]");
    return out;
}

std::string ai_several_parameters_display(std::string_view label, std::string_view pieces, std::string_view tag)
{
    std::string out = "[";
    out.append(label).append("] ").append(pieces).append(" [").append(tag).append("]");
    return out;
}

std::string ai_parameter_piece(std::string_view key, std::string_view value)
{
    // An empty value still gives "key=", so leaving out unanswered parameters is up to the caller.
    std::string out(key);
    out.append(ai_key_value_separator).append(value);
    return out;
}

std::string ai_plain_yaml(std::string_view key, std::string_view tag, std::string_view label)
{
    return yaml_line(key, tag, label);
}

std::string ai_braced_yaml(std::string_view key, std::string_view parameters, std::string_view tag,
                           std::string_view label)
{
    // With key "lookatplayers" and parameters "r=5" the entry is "lookatplayers{r=5}". The comment
    // start follows the brace directly, which together forms ai_parameters_close. The separators
    // between several parameters must already be in the string.
    std::string entry(key);
    entry.append(ai_parameters_open).append(parameters).append("}");
    return yaml_line(entry, tag, label);
}

std::string ai_after_blank_yaml(std::string_view key, std::string_view value, std::string_view tag,
                                std::string_view label)
{
    // For values without a parameter key: "gotolocation" and "1,2,3" give the entry "gotolocation
    // 1,2,3".
    std::string entry(key);
    entry.append(" ").append(value);
    return yaml_line(entry, tag, label);
}

}  // namespace mm::mob_editor
