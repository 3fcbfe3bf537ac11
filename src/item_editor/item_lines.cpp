/*
 * Formats single lines for the item editor and its tips by joining fixed pieces with table labels,
 * keys and the given value. Attributes, options, enchantments and potion effects come as a pair: a
 * display line with the label and a YAML line with the key, ending in a tag that repeats the
 * label. Values are inserted as given, without checking or quoting, and the functions share no
 * state.
 */
#include "item_editor/item_lines.h"

#include "common/markers.h"
#include "common/text.h"

namespace mm::item_editor {

using common::concat;

std::string attribute_display_line(const AttributeSlot& slot, const ItemAttribute& attribute, std::string_view value)
{
    return concat({"槽位名：", slot.label, " 属性名：", attribute.label, " 数值：", value});
}

std::string attribute_yaml_line(const ItemAttribute& attribute, std::string_view value)
{
    // Six blanks put the attribute one level below its slot, whose header has four.
    return concat({"      ", attribute.key, ": ", value, common::bare_comment_tag(attribute.label)});
}

std::string attribute_block_header(const AttributeSlot& slot)
{
    return concat({"    ", slot.key, ":", common::comment_tag(slot.label)});
}

std::string attribute_block_end(const AttributeSlot& slot)
{
    return common::section_end(slot.label);
}

std::string yes_no_option_display_line(const ItemOption& option, bool yes)
{
    return concat({option.label, " 是或否： ", yes ? "是" : "否"});
}

std::string yes_no_option_yaml_line(const ItemOption& option, bool yes)
{
    return concat({"    ", option.key, ": ", yes ? "true" : "false", common::comment_tag(option.label)});
}

std::string value_option_display_line(const ItemOption& option, std::string_view value)
{
    return concat({option.label, " 数值：", value});
}

std::string value_option_yaml_line(const ItemOption& option, std::string_view value)
{
    return concat({"    ", option.key, ": ", value, common::comment_tag(option.label)});
}

std::string enchantment_display_line(const Enchantment& enchantment, std::string_view level)
{
    return concat({enchantment.label, " 附魔等级[数值]：", level});
}

std::string enchantment_yaml_line(const Enchantment& enchantment, std::string_view level)
{
    // Key and level are joined by a colon without a blank: level 3 gives "  - ", the key, ":3" and
    // the tag.
    return concat({"  - ", enchantment.key, ":", level, common::comment_tag(enchantment.label)});
}

std::string potion_effect_display_line(const PotionEffect& effect, std::string_view duration, std::string_view level)
{
    return concat({"状态效果名：[", effect.name, "] 持续时间[数值]：", duration, " 等级[数值]：", level});
}

std::string potion_effect_yaml_line(const PotionEffect& effect, std::string_view duration, std::string_view level)
{
    return concat({"  - ", effect.key, " ", duration, " ", level, common::comment_tag(effect.name)});
}

std::string hide_line(const HideFlag& flag)
{
    // The inner concat builds the tag's title first; these temporaries live until the outer call
    // has copied them.
    return concat({"  - ", flag.flag, common::comment_tag(concat({"隐藏：", flag.caption}))});
}

std::string wrap_tip(std::string_view text)
{
    return concat({"<font color = #D98719><b>", text, "</font></b>"});
}

std::string wrap_tip_lines(std::string_view lines)
{
    std::string out;
    for (const std::string& line : common::split_text(lines, "\n")) {
        // A wrapped line is never empty, so `out` is empty just before the first one: "a\n\nb"
        // gives three wrapped lines with two line ends between them.
        if (!out.empty())
            out.append(common::crlf);
        out.append(wrap_tip(line));
    }
    return out;
}

}  // namespace mm::item_editor
