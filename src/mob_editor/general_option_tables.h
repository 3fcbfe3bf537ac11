#pragma once

// The constant tables of page 通用: the yes/no options, the answers of Despawn, the numeric options,
// each row with the hover tip of its combo box. A row's index is its combo box's item index.

#include <array>
#include <cstddef>
#include <string_view>

namespace mm::mob_editor {

// The scope of page 通用's entries and the middle parts of their display lines.
inline constexpr std::string_view general_scope = "通用";
inline constexpr std::string_view yes_answer = "是或否： 是";
inline constexpr std::string_view no_answer = "是或否： 否";
inline constexpr std::string_view numeric_answer_prefix = "数值：";

struct GeneralOption {
    std::string_view label;  // the combo item, the display line's first part and the comment's text
    std::string_view key;  // the YAML key
    std::string_view tip;  // the combo's hover tip at this row; empty: none
};

inline constexpr auto yes_no_options = std::to_array<GeneralOption>({
    {"是否永久显示显示名", "AlwaysShowName", "为false时必须瞄准实体才能显示\r\n显示名可以透过方块显示\r\n默认设为否"},
    {"是否出生后永久隐身", "ApplyInvisibility", "默认设为否\r\n无法在 MC 1.12.2 使用"},
    {"是否开启碰撞箱", "Collidable", "默认设为是\r\n只要任意一方实体拥有碰撞箱, 两者之间仍会互相推挤\r\n玩家无法推动没有碰撞箱的实体"},
    {"实体是否会随区块卸载而消失", "Despawn", "默认设为是"},
    {"是否不受清怪命令清除", "Persistent", "仅影响MythicMobs命令, 如: /mm m kill(all)\r\n为true时效果等同于将选项: `Despawn` 定义为 `persistent`\r\n默认设为否"},
    {"出生后是否保持发光", "Glowing", "默认设为否"},
    {"是否免疫伤害", "Invincible", "仍会被 /minecraft:kill 与 /mm m kill 命令清除\r\n默认设为否"},
    {"玩家是否无法与该实体互动", "Interactable", "若为 `true`:\r\n盔甲架将无法被玩家交互\r\n且不会触发 ~onInteract 技能触发器\r\n默认设为否"},
    {"是否无法俯仰视", "LockPitch", "前置插件 Protocollib\r\n默认设为否"},
    {"是否拥有AI", "NoAI", "即使修改了AI行动器也会因无AI而不进行任何操作\r\n对所有生物实体生效, 无AI的实体不会主动移动与攻击\r\n但仍会受到重力与击退的影响\r\n恼鬼若未同时将 `NoGravity` 定义为 `true`\r\n会因无AI而径直落向地面\r\n默认设为否"},
    {"是否不拥有重力", "NoGravity", "默认设为否\r\n无重力的实体不会自行下落\r\n但仍会被速度类技能(如: velocity, leap)推动\r\n下落的方块实体将悬停在生成位置\r\n鹦鹉等飞行实体在无重力时会一直向上飞\r\n部分被硬编码的实体(如: 末影龙)不受此选项影响"},
    {"转移所受伤害到父系实体身上", "PassthroughDamage", "转移所受伤害到父系实体身上(若存在)\r\n默认设为否"},
    {"是否无法拾取物品", "PreventItemPickup", "默认设为是"},
    {"是否无法被拴绳栓住", "PreventLeashing", "默认设为是"},
    {"被非玩家实体击杀后是否不掉落物品/经验", "PreventMobKillDrops", "默认设为否"},
    {"是否不掉落原版掉落物", "PreventOtherDrops", "默认设为否"},
    {"是否防止生成后随机穿戴", "PreventRandomEquipment", "默认设为否"},
    {"是否防止被命名牌重命名", "PreventRenaming", "默认设为是\r\n无法在 MC 1.12.2 使用"},
    {"是否防止被阳光灼烧", "PreventSunburn", "默认设为否\r\n无法在 MC 1.12.2 使用"},
    {"是否仅能激活1次有血量要求的技能", "RepeatAllSkills", "默认设为否"},
    {"是否以消息的提示显示当前状态", "ShowHealth", "以插件 config.yml 中所配置的消息提示显示实体当前的状态(如: 血量)\r\n默认设为否"},
    {"是否不发出原版音效", "Silent", "默认设为否"},
});

// The row of Despawn, which is answered by its own combo box, not by the radio boxes.
inline constexpr std::size_t despawn_row = [] {
    std::size_t row = 0;
    while (row < yes_no_options.size() && yes_no_options[row].key != "Despawn")
        ++row;
    return row;
}();
static_assert(despawn_row < yes_no_options.size(), "the yes/no options hold Despawn");

struct DespawnAnswer {
    std::string_view choice;  // the item of the Despawn answer combo box
    std::string_view answer;  // the display line's middle part
    std::string_view value;  // the YAML value
    std::string_view tip;  // the answer combo's hover tip at this row; empty: none
};

// Answer 1 reads "是与否" where every other no entry reads "是或否": the text users know.
inline constexpr auto despawn_answers = std::to_array<DespawnAnswer>({
    {"是", "是或否： 是", "true", ""},
    {"否", "是与否： 否", "false", ""},
    {"令自身不会随区块消失", "令自身不会随区块消失", "chunk", "令自身不会随区块消失, 周围不存在玩家不会施放技能\r\n令所处区块强加载且保持自身不会消失, 哪怕周围不存在玩家也会施放技能"},
    {"效果等同于 `是否不受清怪命令清除` 定义为 `是`", "效果等同于 `是否不受清怪命令清除` 定义为 `是`", "persistent", "效果等同于将选项: `Persistent` 定义为 `true`\r\n效果等同于 `是否不受清怪命令清除` 定义为 `是`"},
});

inline constexpr auto numeric_options = std::to_array<GeneralOption>({
    {"攻击速度", "AttackSpeed", "默认设为原版实体默认攻击速度.（实际上这是无效选项）"},
    {"与目标之间的最大距离", "FollowRange", "不会影响原版仇恨索敌范围\r\n影响需要目标的AI行动器, 如: 近战攻击(meleeattack), 远程攻击(rangedattack)\r\n默认设为原版实体的跟随范围\r\n自插件版本 5.3.0 起可设为0"},
    {"以百分比形式抵消击退效果", "KnockbackResistance", "数值在0到1之间,以百分比形式抵消击退效果,默认设为0\r\n如: 0.5 为抵消一半的击退, 1 为完全免疫击退\r\n注意: 冲击附魔(Punch)造成的击退同样会被抵消"},
    {"不会被离自身多少格方块远的其它实体所伤害", "MaxCombatDistance", ""},
    {"移动速度", "MovementSpeed", "不同的实体种类可能有不同的效果\r\n大部分实体的移动速度约在 0.2 到 0.3 之间\r\n如: 僵尸约为 0.23, 马类可达 0.3 以上\r\n数值以 ADD 的形式叠加在原版移动速度之上\r\n即: 最终速度 = 原版速度 + 数值\r\n数值为0时实体将无法移动\r\n数值为负数时效果类似于缓慢状态效果\r\n缓慢效果与数值的对应可参考:\r\nhttps://zh.minecraft.wiki/w/缓慢"},
    {"受伤多久后才可以再次受伤", "NoDamageTicks", "受伤多久后才可以再次受伤,单位刻（1刻=0.05秒）\r\n在此期间受到的伤害若不高于上次伤害则会被免疫\r\n即原版伤害免疫表中的受伤无敌时间\r\n默认设为10刻"},
    {"当死亡事件被取消时, 所恢复到的生命值", "ReviveHealth", "当死亡事件被取消时(如: 被技能取消), 实体所恢复到的生命值\r\n默认设为-1 (即恢复满血)"},
});

}  // namespace mm::mob_editor
