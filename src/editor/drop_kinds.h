#pragma once

// The drop kinds of the Drops sections: what each kind asks for, which list-view cells it fills and
// how its drop line is put together. The mob page offers all rows; the drop-table editor offers the
// first droptable_drop_kind_count rows. A drop line read back is recognised by these same literals.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mm::editor {

// The inputs a drop can take, in the order of their list-view columns 1 to 5.
enum class DropInput { Command,
                       Id,
                       Name,
                       Amount,
                       Chance };

// Every input in column order.
inline constexpr std::array<DropInput, 5> drop_input_columns {DropInput::Command, DropInput::Id, DropInput::Name,
                                                              DropInput::Amount, DropInput::Chance};

// The input boxes' texts of one drop, exactly as typed.
struct DropInputs {
    std::string command;
    std::string id;
    std::string name;
    std::string amount;
    std::string chance;
};

// A field of the drop selector: one of the typed texts, or nothing.
enum class SelectorField { None,
                           Command,
                           Id,
                           Name };

// The drop selector (the part of the drop line between "  - " and the amount) is
// prefix, first field, infix, second field, suffix.
struct DropKind {
    std::string_view label;  // the list view's title cell and the drop line's comment tag
    std::string_view combo_item;  // the item of the drop-type combo box
    std::string_view prefix;
    SelectorField first;
    std::string_view infix;
    SelectorField second;
    std::string_view suffix;
};

inline constexpr auto drop_kinds = [] {
    using enum SelectorField;
    return std::to_array<DropKind>({
        {"给予插件 SkillAPI 的经验", "给予插件 SkillAPI 的经验", "skillapi-exp", None, "", None, ""},
        {"给予插件 Oraxen 的物品", "给予插件 Oraxen 的物品", "oraxen ", Name, "", None, ""},
        {"给予插件 McMMO 的经验", "给予插件 McMMO 的经验", "mcmmo-exp", None, "", None, ""},
        {"给予原版经验", "给予原版经验", "exp", None, "", None, ""},
        {"给予金钱[需经济插件]", "给予金钱[需经济插件]", "money", None, "", None, ""},
        {"掉落 Mythicmobs物品", "掉落 Mythicmobs物品", "", Name, "", None, ""},
        {"掉落 PhatLoot 物品", "掉落 PhatLoot 物品", "phatloot ", Name, "", None, ""},
        {"在控制台执行命令", "在控制台执行命令", "cmd{c=\"", Command, "", None, "\"}"},
        {"掉落 MMOItems 物品", "掉落 MMOItems 物品", "mmoitems{type=", Id, ";id=", Name, "}"},
        {"在当前位置生成指定实体[支持Mythic实体]", "在当前位置生成指定实体[支持Mythic实体][4.14.0]", "mythicmob{type=", Name, "", None, "}"},
        {"掉落 ItemsAdder 物品", "掉落 ItemsAdder 物品", "", Id, ":", Name, ""},
        {"掉落 原版物品", "掉落 原版物品", "", Id, "", None, ""},
        {"掉落 指定掉落表", "掉落 指定掉落表", "", Name, "", None, ""},
    });
}();

// The drop-table editor offers every row but the last: the last (a drop table inside a mob) is the
// mob's alone, so a new kind for both goes before it.
inline constexpr std::size_t droptable_drop_kind_count = drop_kinds.size() - 1;

// The row for a combo index, or nullptr when the index is outside the first `count` rows.
const DropKind* drop_kind_at(int index, std::size_t count = drop_kinds.size());

// Whether the kind asks for (and shows) the input; amount and chance are asked by every kind.
bool drop_kind_needs(const DropKind& kind, DropInput input);

// The typed text of one input.
const std::string& drop_input_text(const DropInputs& inputs, DropInput input);

// Every input the kind needs is non-empty (compared with the empty text, no trimming).
bool drop_inputs_filled(const DropKind& kind, const DropInputs& inputs);

std::string drop_selector(const DropKind& kind, const DropInputs& inputs);

// "  - " selector " " amount " " chance "  #[" label "]***".
std::string drop_line(const DropKind& kind, const DropInputs& inputs);

// The six list-view cells: the label, then the typed text of every input the kind needs in its
// column, the other cells empty.
std::vector<std::string> drop_row_cells(const DropKind& kind, const DropInputs& inputs);

// The chance label's text for a typed chance: "几率:  0%" when empty, otherwise the chance's leading
// number times 100 in general notation, as in "几率:  12.5%".
std::string chance_label_text(std::string_view chance);

// The index of the drop kind a drop line belongs to among the first `kind_count` rows, or -1. A
// kind with a selector prefix is known by the selector that follows the line's "  - "; a kind
// without one by its comment tag. When several fit, the last row wins.
int drop_kind_of_line(std::string_view line, std::size_t kind_count);

// The six list-view cells of one drop line: those the kind's add gives for the values the line
// carries, each value cut from where the one before it ended; a line of no kind shows itself,
// trimmed, in the first cell.
std::vector<std::string> drop_row_of_line(std::string_view line, std::size_t kind_count);

}  // namespace mm::editor
