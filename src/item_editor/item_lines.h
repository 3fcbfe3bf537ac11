#pragma once

// The entry lines of the item text's list sections and their display lines, shared by the add
// handlers of the item pages and by the item reader. Values are written exactly as typed.

#include "item_editor/item_tables.h"

#include <string>
#include <string_view>

namespace mm::item_editor {

// "槽位名：" slot " 属性名：" attribute " 数值：" value
std::string attribute_display_line(const AttributeSlot& slot, const ItemAttribute& attribute, std::string_view value);
// Six blanks, key ": " value and the bracketless comment of the label.
std::string attribute_yaml_line(const ItemAttribute& attribute, std::string_view value);
// "    " key ":" and the slot label's comment tag; the block's end marker.
std::string attribute_block_header(const AttributeSlot& slot);
std::string attribute_block_end(const AttributeSlot& slot);

// label " 是或否： 是" (or 否); "    " key ": true" (or false) and the label's comment tag.
std::string yes_no_option_display_line(const ItemOption& option, bool yes);
std::string yes_no_option_yaml_line(const ItemOption& option, bool yes);
// label " 数值：" value; "    " key ": " value and the label's comment tag.
std::string value_option_display_line(const ItemOption& option, std::string_view value);
std::string value_option_yaml_line(const ItemOption& option, std::string_view value);

// label " 附魔等级[数值]：" level; "  - " key ":" level (no blank) and the label's comment tag.
std::string enchantment_display_line(const Enchantment& enchantment, std::string_view level);
std::string enchantment_yaml_line(const Enchantment& enchantment, std::string_view level);

// "状态效果名：[" name "] 持续时间[数值]：" duration " 等级[数值]：" level;
// "  - " key " " duration " " level and the name's comment tag.
std::string potion_effect_display_line(const PotionEffect& effect, std::string_view duration, std::string_view level);
std::string potion_effect_yaml_line(const PotionEffect& effect, std::string_view duration, std::string_view level);

// "  - " flag and the comment tag "隐藏：" caption (full-width colon).
std::string hide_line(const HideFlag& flag);

// The hover tips' wrapper: "<font color = #D98719><b>" text "</font></b>".
std::string wrap_tip(std::string_view text);
// Each "\n"-separated line wrapped on its own, the wrapped lines joined by CR LF.
std::string wrap_tip_lines(std::string_view lines);

}  // namespace mm::item_editor
