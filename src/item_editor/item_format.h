#pragma once

// The item text's fixed lines and section names, shared by the item text writer and the item
// reader so that what is written and what is cut back out stay the same text. Section headers and
// end markers are common::section_header(key, title) and common::section_end(title).

#include "editor/list_section.h"
#include "item_editor/item_names.h"
#include "item_editor/item_tables.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace mm::item_editor {

// The lore: this header, one line per piece of the lore box (prefix + piece + suffix), the end.
inline constexpr std::string_view lore_header = "  Lore:  #[设置物品的描述[可多行]]***";
inline constexpr std::string_view lore_end = "#[物品描述内容]***";
inline constexpr std::string_view lore_line_prefix = "  - '";
inline constexpr std::string_view lore_line_suffix = "'  #[物品的描述]***";

// The Attributes header; its slot blocks carry their own end markers, the section has none.
inline constexpr std::string_view attributes_key = "Attributes";
inline constexpr std::string_view attributes_title = "设置物品原版属性";

// A section of the common shape: written when its display list has an item, its lines copied
// from its YAML list.
struct ItemListSection {
    std::string_view key;
    std::string_view title;
    editor::ListSectionControls lists;
};

inline constexpr ItemListSection options_section = {"Options", "设置物品选项[等同于原版的NBT]", editor::list_section_controls(item_names::option_display_list, item_names::option_yaml_list, item_names::option_delete_button, item_names::option_clear_button)};
inline constexpr ItemListSection enchantments_section = {"Enchantments", "设置物品附魔[/物品/附魔]", editor::list_section_controls(item_names::enchant_display_list, item_names::enchant_yaml_list, item_names::enchant_delete_button, item_names::enchant_clear_button)};
inline constexpr ItemListSection potion_effects_section = {"PotionEffects", "设置药水瓶与药水箭所携带的状态效果", editor::list_section_controls(item_names::potion_display_list, item_names::potion_yaml_list, item_names::potion_delete_button, item_names::potion_clear_button)};

// The sections of the common shape in writing order.
inline constexpr std::array<const ItemListSection*, 3> copied_sections = {
    &options_section,
    &enchantments_section,
    &potion_effects_section,
};

// Every list of the item pages as a list section, in the order the reset empties them: the seven
// attribute slots (one delete and one clear button act on all of them), then the options, the
// enchantments and the potion effects.
inline constexpr std::array<editor::ListSectionControls, attribute_slots.size() + 3> item_list_sections = [] {
    std::array<editor::ListSectionControls, attribute_slots.size() + 3> rows {};
    std::size_t at = 0;
    for (const AttributeSlot& slot : attribute_slots)
        rows[at++] = editor::list_section_controls(slot.display_list, slot.yaml_list, item_names::attribute_delete_button, item_names::attribute_clear_button);
    for (const ItemListSection* section : copied_sections)
        rows[at++] = section->lists;
    return rows;
}();

// The Hide section: one line per hidden flag.
inline constexpr std::string_view hide_key = "Hide";
inline constexpr std::string_view hide_title = "隐藏指定NBT";

}  // namespace mm::item_editor
