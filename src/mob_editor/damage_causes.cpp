/*
 * Formats the texts for one damage modifier: the row shown to the user, the YAML line and the
 * input prompt, with the factor inserted as typed.
 */
#include "mob_editor/damage_causes.h"

#include "common/markers.h"
#include "common/text.h"

namespace mm::mob_editor {

std::string damage_display_line(std::string_view label, std::string_view factor)
{
    std::string line = "[";
    line.append(label).append("] [数值: ").append(factor).append("] ");
    return line;
}

std::string damage_yaml_line(std::string_view cause, std::string_view label, std::string_view factor)
{
    // The fixed tag goes in front of the label inside the comment, so LIGHTNING with 0.5 gives "
    // - LIGHTNING 0.5  #[[伤害调整]雷击伤害]***".
    std::string tag = "[伤害调整]";
    tag.append(label);
    std::string line = "  - ";
    line.append(cause).append(" ").append(factor).append(common::comment_tag(tag));
    return line;
}

std::string damage_factor_prompt(std::string_view label)
{
    std::string prompt(label);
    // The default is only text in the prompt; nothing here fills it in for an empty answer.
    prompt.append(common::crlf).append("默认：1");
    return prompt;
}

}  // namespace mm::mob_editor
