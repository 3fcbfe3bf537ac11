/*
 * Finds the table row for a YAML key or flag name. Each lookup hands its table and key column to
 * one shared linear search, and the index returned is also the row of the matching combo.
 */
#include "item_editor/item_tables.h"

#include <cstddef>

namespace mm::item_editor {

namespace {

template <typename Row, std::size_t N, typename Key>
int index_of(const std::array<Row, N>& table, Key Row::*column, std::string_view key)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The comparison is exact, including case, and the first match wins.
        if (table[i].*column == key)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int find_attribute_slot(std::string_view key)
{
    return index_of(attribute_slots, &AttributeSlot::key, key);
}

int find_item_attribute(std::string_view key)
{
    return index_of(item_attributes, &ItemAttribute::key, key);
}

int find_yes_no_option(std::string_view key)
{
    return index_of(item_yes_no_options, &ItemOption::key, key);
}

int find_value_option(std::string_view key)
{
    return index_of(item_value_options, &ItemOption::key, key);
}

// Keys are unique only within a table: LUCK is row 19 here but row 20 in potion_effects.
int find_enchantment(std::string_view key)
{
    return index_of(enchantments, &Enchantment::key, key);
}

int find_potion_effect(std::string_view key)
{
    return index_of(potion_effects, &PotionEffect::key, key);
}

int find_hide_flag(std::string_view flag)
{
    return index_of(hide_flags, &HideFlag::flag, flag);
}

}  // namespace mm::item_editor
