#pragma once

// The damage causes of the DamageModifiers section and the lines of one modifier. A row's index is
// the item index of the cause combo box; the label is the combo item.

#include <array>
#include <string>
#include <string_view>

namespace mm::mob_editor {

struct DamageCause {
    std::string_view cause;  // the key of the YAML line
    std::string_view label;  // the combo item, the display line's text and the comment tag's
};

inline constexpr auto damage_causes = std::to_array<DamageCause>({
    {"BLOCK_EXPLOSION", "方块爆炸所造成的伤害"},
    {"CONTACT", "接触仙人掌之类的方块造成的伤害"},
    {"CRAMMING", "实体挤压所造成的伤害"},
    {"CUSTOM", "通常用于非原版伤害来源"},
    {"DRAGON_BREATH", "处在龙息云内每秒造成的伤害"},
    {"DROWNING", "水下氧气栏为空时每0.5秒受到的伤害"},
    {"DRYOUT", "脱水单次伤害"},
    {"ENTITY_ATTACK", "其它实体近距离攻击所造成的伤害[不包括武器攻击力]"},
    {"ENTITY_EXPLOSION", "实体爆炸所造成的伤害[如爬行者 凋灵头颅]"},
    {"ENTITY_SWEEP_ATTACK", "玩家横扫攻击所造成的伤害[不包括武器攻击力]"},
    {"FALL", "向下掉落到固体方块且掉落时重力大于下落3格方块所累积的重力[重力=数值为负Y轴动量]"},
    {"FALLING_BLOCK", "掉落方块砸中实体所造成的伤害"},
    {"FIRE", "直接接触火源所造成的伤害"},
    {"FIRE_TICK", "火焰燃烧造成的伤害"},
    {"FLY_INTO_WALL", "鞘翅撞墙伤害"},
    {"FREEZE", "冻伤单次伤害"},
    {"HOT_FLOOR", "岩浆块灼烧单次伤害"},
    {"LAVA", "进入熔岩所受到的伤害"},
    {"LIGHTNING", "雷击伤害"},
    {"MAGIC", "瞬间伤害等状态效果所造成的伤害"},
    {"MELTING", "雪傀儡融化单次伤害"},
    {"POISON", "状态效果: 中毒所造成的伤害"},
    {"PROJECTILE", "抛射物所造成的伤害[如箭]"},
    {"SONIC_BOOM", "循声守卫声波攻击伤害"},
    {"STARVATION", "饥饿栏为空时每秒受到的伤害"},
    {"SUFFOCATION", "处在方块内[窒息]所造成的伤害"},
    {"SUICIDE", "/kill 命令所造成的伤害"},
    {"THORNS", "附魔: 荆棘所造成的伤害"},
    {"VOID", "掉落虚空所造成的伤害"},
    {"WITHER", "状态效果: 凋零所造成的伤害"},
});

// "[" label "] [数值: " factor "] ", ending in one blank.
std::string damage_display_line(std::string_view label, std::string_view factor);

// "  - " cause " " factor "  #[[伤害调整]" label "]***".
std::string damage_yaml_line(std::string_view cause, std::string_view label, std::string_view factor);

// The input box's prompt: the label, a line break, "默认：1".
std::string damage_factor_prompt(std::string_view label);

}  // namespace mm::mob_editor
