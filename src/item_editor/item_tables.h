#pragma once

// The item pages' constant tables, transcribed row for row; index i of a table is item i of its
// combo box. Each table is read by one piece of code in item_lines.cpp and item_pages.cpp; the
// lookups by YAML key give -1 for a key of no row.

#include "editor/section_text.h"
#include "item_editor/item_names.h"
#include "ui/control_name.h"

#include <array>
#include <string_view>

namespace mm::item_editor {

// The base fields of 基础, each written when its box is non-empty: row 0 is the internal name at
// column 0; rows 1 to 8 are the base keys in writing order. Each box sits in a group box captioned
// with its line's comment.
inline constexpr std::array<editor::FieldLine, 9> item_base_fields = {{
    {item_names::name_box, "", ":  #[内部名]***"},
    {item_names::id_box, "  Id: ", "  #[物品ID]***"},
    {item_names::display_box, "  Display: '", "'  #[物品显示名]***"},
    {item_names::group_box, "  Group: ", "  #[物品所处组]***"},
    {item_names::data_box, "  Data: ", "  #[物品特殊值]***"},
    {item_names::model_box, "  Model: ", "  #[设置NBT值]***"},
    {item_names::max_enchants_box, "  MaxEnchants: ", "  #[最多附魔次数]***"},
    {item_names::amount_box, "  Amount: ", "  #[物品给予数量]***"},
    {item_names::durability_box, "  Durability: ", "  #[物品耐久度]***"},
}};

// An equipment slot of the Attributes section: its block is "    " key ":" and the comment tag of
// the label, closed by the label's end marker.
struct AttributeSlot {
    std::string_view key;
    std::string_view label;
    std::string_view tab;  // page title of the display lists' page control
    ui::ListBoxName display_list;
    ui::ListBoxName yaml_list;
};

inline constexpr auto attribute_slots = std::to_array<AttributeSlot>({
    {"ALL", "放在任意位置时激活属性", "任意位置", "物品配置物品原版属性放在任意位置时激活属性展示列表框", "物品配置物品原版属性放在任意位置时激活属性列表框"},
    {"MAINHAND", "主手手持物品时激活属性", "主手", "物品配置物品原版属性主手手持物品时激活属性展示列表框", "物品配置物品原版属性主手手持物品时激活属性列表框"},
    {"OFFHAND", "副手手持物品时激活属性", "副手", "物品配置物品原版属性副手手持物品时激活属性展示列表框", "物品配置物品原版属性副手手持物品时激活属性列表框"},
    {"HEAD", "头部戴着物品时激活属性", "头部", "物品配置物品原版属性头部戴着物品时激活属性展示列表框", "物品配置物品原版属性头部戴着物品时激活属性列表框"},
    {"CHEST", "身上穿着物品时激活属性", "身上", "物品配置物品原版属性身上穿着物品时激活属性展示列表框", "物品配置物品原版属性身上穿着物品时激活属性列表框"},
    {"LEGS", "腿部穿着物品时激活属性", "腿部", "物品配置物品原版属性腿部穿着物品时激活属性展示列表框", "物品配置物品原版属性腿部穿着物品时激活属性列表框"},
    {"FEET", "脚部穿着物品时激活属性", "脚部", "物品配置物品原版属性脚部穿着物品时激活属性展示列表框", "物品配置物品原版属性脚部穿着物品时激活属性列表框"},
});

// A vanilla attribute; help is the hover text of the attribute combo.
struct ItemAttribute {
    std::string_view key;
    std::string_view label;
    std::string_view help;
};

inline constexpr auto item_attributes = std::to_array<ItemAttribute>({
    {"AttackSpeed", "物品的左键间隔[攻击速度]", "[设置物品的左键间隔(间隔未结束无法造成最高伤害)][会覆盖原物品的左键间隔]"},
    {"Armor", "物品的护甲值[护甲值]", "[设置物品的护甲值(支持所有种类的物品)][每1护甲值可抵消0.8%~4%的伤害，具体抵消效果会随着伤害的提高而降低][对怪物无效]"},
    {"ArmorToughness", "物品的韧性[盔甲韧性]", "[设置物品的韧性(支持所有种类的物品)][用于增强护甲减伤效果，使其尽可能达到4%的减伤][对怪物无效][护甲与韧性的减伤公式 自己去查 这里打不出来]"},
    {"Damage", "物品的攻击力[攻击伤害]", "[设置物品的攻击力.][会覆盖原物品的攻击力][1 伤害 = 0.5颗心]"},
    {"Health", "物品所提供的额外生命[最大生命值]", "[设置物品所提供的额外生命][负数则减少最大生命][1 生命 = 0.5颗心]"},
    {"Luck", "物品的幸运值[幸运值]", "[设置物品的幸运值][负数则增加霉运]"},
    {"KnockbackResistance", "物品免疫击退的概率[击退抗性]", "[设置物品免疫击退的概率][示例: KnockbackResistance: 99%]"},
    {"MovementSpeed", "物品所提供的额外的移动速度[速度]", "[设置物品所提供的额外的移动速度][负数为降低移动速度]"},
});

// An item option row. help holds the hover text's lines separated by "\n"; each line is wrapped
// on its own.
struct ItemOption {
    std::string_view label;
    std::string_view key;
    std::string_view help;
};

// Rows written as key: true or key: false.
inline constexpr auto item_yes_no_options = std::to_array<ItemOption>({
    {"是否将附魔/修复成本设为 已达到上限", "Repairable", "[默认为否]"},
    {"是否拥有特定NBT", "AppendType", "[MYTHIC_ITEM(配合Wearing、Holding与Crucible)][已安装Crucible且]\n[已配置技能的物品必须拥有此NBT才可以正常激活技能.]\n[由于原版物品默认无NBT, 带有该NBT的物品无法与原版物品叠加]\n[会令可放置的物品无法放置][默认设为是]"},
    {"是否无法损坏[无限耐久度]", "Unbreakable", "[是否无法损坏[无限耐久度]]"},
    {"是否隐藏标签", "HideFlags", "[是否隐藏标签]"},
    {"相同的此物品是否无法堆叠", "PreventStacking", "[相同的此物品是否无法堆叠][默认设为否]"},
    {"是否可放置", "Placeable", "[新增于 5.1.2][是否可放置][默认设为是]"},
});

// Rows written as key: value.
inline constexpr auto item_value_options = std::to_array<ItemOption>({
    {"附魔/修复成本", "RepairCost", "[附魔/修复成本]"},
    {"[玩家头颅]玩家名", "Player", "[玩家头颅][设置玩家头颅材质为指定名称玩家的皮肤]\n[示例:]\n[  Options:]\n[    Player: Steve]\n[提示： 玩家的头 物品ID：PLAYER_HEAD]"},
    {"[玩家头颅]指定Url或Hash值", "SkinTexture", "[玩家头颅][Url或Hash值][设置玩家头颅材质为指定Url的贴图][Minecraft版本在1.13以下时,头颅的特殊值必须为3]\n[示例:]\n[Options:]\n[    SkinTexture: eyJ0ZXh0dXJlcyI6eyJTS0lOIjp7InVybCI6Imh0dHA6Ly90ZXh0dXJlcy5taW5lY3JhZnQubmV0L3RleHR1cmUvIn19fQ==]"},
    {"[可染色物品]R,G,B", "Color", "[可染色物品][Color: R,G,B][举例：Color: 0,255,0]\n[仅作用于皮革装备与旗帜][从 MM 4.14.0起, 支持随机值, 格式:][Color: 0to255 10to255 20to255]\n[可用的颜色名:]"},
});

struct Enchantment {
    std::string_view key;
    std::string_view label;  // also the comment of the YAML line, which the reader takes back
};

inline constexpr auto enchantments = std::to_array<Enchantment>({
    {"ARROW_DAMAGE", "[力量]增加箭矢命中后的伤害"},
    {"ARROW_FIRE", "[火矢]箭矢命中后燃烧所命中实体"},
    {"ARROW_INFINITE", "[无限]射击不消耗箭矢[需拥有箭矢]"},
    {"ARROW_KNOCKBACK", "[冲击]箭矢命中后击退所命中实体的距离[3格/级]"},
    {"BINDING_CURSE", "[绑定诅咒]绑定在盔甲槽中、使之无法摘下"},
    {"CHANNELING", "[引雷]雨天或雷暴时掷出命中实体后生成雷劈"},
    {"DAMAGE_ALL", "[锋利]增加武器对所有实体的伤害[1.25/级]"},
    {"DAMAGE_ARTHROPODS", "[节肢杀手]增加武器对蜘蛛、蠹虫等节肢生物的伤害[2.5/级]"},
    {"DAMAGE_UNDEAD", "[亡灵杀手]增加武器对僵尸、凋零骷髅等亡灵生物的伤害[1.25/级]"},
    {"DEPTH_STRIDER", "[深海探索者]玩家的水下移动速度[满级时移速与陆地上一致]"},
    {"DIG_SPEED", "[效率]增加工具的挖掘速度[基础挖掘速度的平方加成]"},
    {"DURABILITY", "[耐久]增加物品使用后不消耗耐久的几率"},
    {"FIRE_ASPECT", "[火焰附加]武器(非远程)攻击附带4秒的燃烧[+4秒/级]"},
    {"FROST_WALKER", "[冰霜行者]令半径范围[2格方块/级]内且处在自身下方的水结成冰"},
    {"IMPALING", "[穿刺]增加三叉戟对海洋生物的伤害[2.5/级]"},
    {"KNOCKBACK", "[击退]武器攻击后击退实体[3格/级,最高等级可额外延长6格]"},
    {"LOOT_BONUS_BLOCKS", "[时运]增加所挖掘物品的掉落物数量"},
    {"LOOT_BONUS_MOBS", "[抢夺]增加所击杀实体的掉落物数量[1个/级]"},
    {"LOYALTY", "[忠诚]令三叉戟掷出后自动飞回主人[等级越高速度越快]"},
    {"LUCK", "[海之眷顾]提升钓鱼钓到宝藏的概率"},
    {"LURE", "[饵钓]提升鱼上钩的速度"},
    {"MENDING", "[经验修补]手持/穿戴物品,吸收经验时转化部分经验为耐久度[1经验=2耐久度]"},
    {"MULTISHOT", "[多重射击]弩可一次性射出3发箭矢"},
    {"OXYGEN", "[水下呼吸]增加处在水下时氧气所能提供的时间[15秒/级]"},
    {"PIERCING", "[穿透]弩所射出的箭矢可穿透[等级+1]个实体"},
    {"PROTECTION_ENVIRONMENTAL", "[保护]减少任何伤害[饥饿、虚空、命令除外 4%/级]"},
    {"PROTECTION_EXPLOSIONS", "[爆炸保护]减少来自爆炸的伤害[8%/级]与爆炸击飞效果[15%/级]"},
    {"PROTECTION_FALL", "[摔落保护]减少摔落伤害[包括末影珍珠传送 12%/级]"},
    {"PROTECTION_FIRE", "[火焰保护]减少火焰伤害[8%/级]与着火时间"},
    {"PROTECTION_PROJECTILE", "[弹射物保护]减少被弹射物击中时的伤害[8%/级]"},
    {"QUICK_CHARGE", "[快速装填]减少弩的蓄力时间[0.25秒/级]"},
    {"RIPTIDE", "[激流]三叉戟处在水中或雨中时,主人会与三叉戟一起移动,但三叉戟不会离开主人的背包"},
    {"SILK_TOUCH", "[精准采集]挖掘方块后掉落方块本身"},
    {"SOUL_SPEED", "[灵魂疾行]提高玩家在灵魂沙和灵魂土上的移动速度"},
    {"SWEEPING_EDGE", "[横扫之刃]增加武器[剑]横扫攻击时所造成的伤害"},
    {"SWIFT_SNEAK", "[迅捷潜行]提高玩家潜行时的移动速度"},
    {"THORNS", "[荆棘]受伤后返还部分伤害给攻击者[1点伤害/级]"},
    {"VANISHING_CURSE", "[消失诅咒]玩家死亡后移除该物品[受死亡不掉落影响]"},
    {"WATER_WORKER", "[水下速掘]加快水下挖掘速度[5倍]"},
});

struct PotionEffect {
    std::string_view key;
    std::string_view name;  // the Chinese name, the combo item
    std::string_view help;
};

inline constexpr auto potion_effects = std::to_array<PotionEffect>({
    {"ABSORPTION", "伤害吸收", "效果：[每级提供2黄心][若为负数则效果存在时无效, 结束后获得][等级绝对值x2 点黄心]"},
    {"BAD_OMEN", "不祥之兆", "效果：[进入村庄后触发袭击][等级为1时袭击有7波][此后每多1级就多1波袭击]"},
    {"BLINDNESS", "失明", "效果：[令天空变得昏暗[高版本]][令视觉变得昏暗[低版本]][无法疾跑与暴击[通用]]"},
    {"CONDUIT_POWER", "潮涌能量", "效果：[给予附近在水内的玩家水下呼吸、夜视和急迫效果]"},
    {"CONFUSION", "反胃", "效果：[导致视野晃动扭曲]"},
    {"DAMAGE_RESISTANCE", "抗性提升", "效果：[每级提升20%伤害减免]"},
    {"DARKNESS", "黑暗", "效果：[导致视野忽明忽暗][同时视野会蒙上类似失明的黑雾]"},
    {"DOLPHINS_GRACE", "海豚的恩惠", "效果：[每级增加8.983格方块/秒的游泳速度]"},
    {"FAST_DIGGING", "急迫", "效果：[每级提高10%攻击速度, 20%挖掘速度]"},
    {"FIRE_RESISTANCE", "防火", "效果：[免疫火焰伤害与扩大处在熔岩时的视野]"},
    {"GLOWING", "发光", "效果：[高亮实体模型(仅原版)的轮廓线[无视方块遮挡]]"},
    {"HARM", "瞬间伤害", "效果：[每刻对实体造成 3×2等级 点伤害][可治疗亡灵生物][遵循伤害硬直][超过31级后无法造成伤害]"},
    {"HEAL", "瞬间治疗", "效果：[每级恢复实体 2×2等级 点生命][可伤害亡灵生物]"},
    {"HEALTH_BOOST", "生命提升", "效果：[每级提供额外的2红心生命][若为负数则降低生命]"},
    {"HERO_OF_THE_VILLAGE", "村庄英雄", "效果：[在与村民交易时获得折扣]"},
    {"HUNGER", "饥饿", "效果：[每刻降低 0.005 × 等级 点饱食度, 若饥饿等级为0][则每 40 ÷ 等级 秒减少1饱食度][若为负数则仅降低饱食度]"},
    {"INCREASE_DAMAGE", "力量", "效果：[每级提升3点近身攻击伤害]"},
    {"INVISIBILITY", "隐身", "效果：[获得隐形效果][对盔甲架无效]"},
    {"JUMP", "跳跃提升", "效果：[提升跳跃高度，减少坠落伤害][等级为负时降低跳跃高度，增加坠落伤]"},
    {"LEVITATION", "漂浮", "效果：[使实体飘浮]"},
    {"LUCK", "幸运", "效果：[提升获得高质量战利品概率]"},
    {"NIGHT_VISION", "夜视", "效果：[令视野不受亮度影响]"},
    {"POISON", "中毒", "效果：[令实体不断受到1伤害但不致死][每级降低一半伤害间隔]"},
    {"REGENERATION", "生命恢复", "效果：[随时间恢复生命]"},
    {"SATURATION", "饱和", "效果：[恢复饥饿值与饱和度]"},
    {"SLOW", "缓慢", "效果：[每级降低20%步行速度并缩小视场][效果等级为负数时则加速][实体移速为负数时则加速]"},
    {"SLOW_DIGGING", "挖掘疲劳", "效果：[每级降低10%攻击速度, 20%挖掘速度]"},
    {"SLOW_FALLING", "缓降", "效果：[减缓掉落速度，免疫掉落伤害]"},
    {"SPEED", "速度", "效果：[每级提升20%步行速度并扩大视场][效果等级为负数时则减速][实体移速为负数时则减速]"},
    {"UNLUCK", "霉运", "效果：[减小获得高质量战利品概率]"},
    {"WATER_BREATHING", "水下呼吸", "效果：[氧气不消耗]"},
    {"WEAKNESS", "虚弱", "效果：[每级降低4近身攻击伤害][负数则提升伤害]"},
    {"WITHER", "凋零", "效果：[令实体不断受到1伤害并使血条变黑][每级降低一半伤害间隔][1级时伤害间隔为2秒]"},
});

// A hidden-tooltip flag with its radio pair on page 隐藏指定NBT; set when the 隐藏 box is checked.
struct HideFlag {
    std::string_view flag;
    std::string_view caption;  // the group caption
    ui::RadioBoxName show_radio;
    ui::RadioBoxName hide_radio;
};

inline constexpr auto hide_flags = std::to_array<HideFlag>({
    {"ATTRIBUTES", "原版属性", "物品配置隐藏指定NBT原版属性显示单选框", "物品配置隐藏指定NBT原版属性隐藏单选框"},
    {"ENCHANTS", "附魔", "物品配置隐藏指定NBT附魔显示单选框", "物品配置隐藏指定NBT附魔隐藏单选框"},
    {"DESTROYS", "可破坏什么", "物品配置隐藏指定NBT可破坏什么显示单选框", "物品配置隐藏指定NBT可破坏什么隐藏单选框"},
    {"DYE", "染色", "物品配置隐藏指定NBT染色显示单选框", "物品配置隐藏指定NBT染色隐藏单选框"},
    {"PLACED_ON", "可放置于", "物品配置隐藏指定NBT可放置于显示单选框", "物品配置隐藏指定NBT可放置于隐藏单选框"},
    {"POTION_EFFECTS", "所携带的药水效果", "物品配置隐藏指定NBT所携带的药水效果显示单选框", "物品配置隐藏指定NBT所携带的药水效果隐藏单选框"},
    {"UNBREAKABLE", "无法破坏", "物品配置隐藏指定NBT无法破坏显示单选框", "物品配置隐藏指定NBT无法破坏隐藏单选框"},
});

// Row index by YAML key (flag name for hide_flags); -1 for none.
int find_attribute_slot(std::string_view key);
int find_item_attribute(std::string_view key);
int find_yes_no_option(std::string_view key);
int find_value_option(std::string_view key);
int find_enchantment(std::string_view key);
int find_potion_effect(std::string_view key);
int find_hide_flag(std::string_view flag);

}  // namespace mm::item_editor
