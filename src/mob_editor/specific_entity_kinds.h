/*
 * Holds the data behind the specific-option page and the lookups into it. specific_entity_options
 * is a flat table; specific_entity_kinds groups its neighbouring rows by owner text, and a row's
 * position alone gives its kind and option index. specific_option_tips repeats those indices as
 * plain numbers, so inserting, removing or moving a row means renumbering the tips after it. Rows
 * refer to their choice lists and texts through views, which is why the lists are constants at
 * namespace scope: they must outlive every row that points at them.
 */
#pragma once

// The constant tables of page 特定实体: the entity kinds with their options (SpecificEntityKind),
// the choice lists, and the hover tips of the option combo. A kind's index is its item index in the
// kind combo, an option's index its item index in the option combo while that kind is chosen.

#include "editor/dye_colour.h"
#include "mob_editor/specific_option_lines.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mm::mob_editor {

namespace specific_choices {

using C = OptionChoice;

// The pose option's parts: the choice text and the key the part writes.
inline constexpr auto pose_parts = std::to_array<C>({{"头部", "Head"}, {"身体", "Body"}, {"左臂", "LeftArm"}, {"右臂", "RightArm"}, {"左腿", "LeftLeg"}, {"右腿", "RightLeg"}});
// In each list the first text is what the choice combo shows and the second is what goes into the
// YAML line. The list's order is the combo's order, and the page chooses item 0 when it shows a
// list, so moving an entry to the front changes the preselected answer; here that is ALL_BLACK.
inline constexpr auto cat_types = std::to_array<C>({{"全黑猫", "ALL_BLACK"}, {"黑猫", "BLACK"}, {"英国短毛猫", "BRITISH_SHORTHAIR"}, {"三花猫", "CALICO"}, {"波斯猫", "PERSIAN"}, {"杰里猫", "JELLIE"}, {"布偶猫", "RAGDOLL"}, {"红猫", "RED"}, {"暹罗猫", "SIAMESE"}, {"虎斑猫", "TABBY"}, {"白猫", "WHITE"}});
// The cat's collar and the tropical fish's colours are the sixteen dye colours.
inline constexpr std::array<C, editor::dye_colours.size()> dye_colours = [] {
    // Built at compile time and sized from the editor's dye table, so a colour added there appears
    // here without an edit. The label becomes the combo text and the name the YAML value; both
    // remain views into the dye table's text.
    std::array<C, editor::dye_colours.size()> out {};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {editor::dye_colours[i].label, editor::dye_colours[i].name};
    return out;
}();
// The preselected item, RED, is also the default that the fox tip names, so keep it first if the
// two are to agree.
inline constexpr auto fox_types = std::to_array<C>({{"棕红", "RED"}, {"雪白", "SNOW"}});
// The texts describe the look and the values name the climate variant: choosing the white item,
// index 2, writes WARM. The pairs cannot be derived from each other, so keep each text with its
// value when reordering.
inline constexpr auto frog_types = std::to_array<C>({{"橙色", "TEMPERATE"}, {"绿色", "COLD"}, {"白色", "WARM"}});
// These values are lower case, unlike those of the horse colours and styles. The option that uses
// this list also has a value word, so choosing item 0 shows "[马凯类型： 铁]" in the display line and
// puts "[马凯类型=铁]" in the comment tag, while the YAML value is iron.
inline constexpr auto horse_armours = std::to_array<C>({{"铁", "iron"}, {"金", "gold"}, {"钻石", "diamond"}});
inline constexpr auto horse_colours = std::to_array<C>({{"黑", "BLACK"}, {"棕", "BROWN"}, {"深红棕", "CHESTNUT"}, {"淡黄", "CREAMY"}, {"深棕", "DARK_BROWN"}, {"灰暗", "GRAY"}, {"白", "WHITE"}});
// NONE is the last item, so a horse style left as preselected writes BLACK_DOTS; no markings must
// be chosen explicitly.
inline constexpr auto horse_styles = std::to_array<C>({{"黑点", "BLACK_DOTS"}, {"白", "WHITE"}, {"白点", "WHITE_DOTS"}, {"乳白色斑点", "WHITEFIELD"}, {"无", "NONE"}});
// CREAMY and WHITE also occur among the horse colours but under other texts, so the two lists
// cannot be merged without changing what one combo shows.
inline constexpr auto llama_colours = std::to_array<C>({{"棕色", "BROWN"}, {"奶油色", "CREAMY"}, {"灰色", "GRAY"}, {"白色", "WHITE"}});
// Serves both the main and the hidden gene of the panda; an edit here changes both options.
inline constexpr auto panda_genes = std::to_array<C>({{"普通", "NORMAL"}, {"好斗", "AGGRESSIVE"}, {"懒惰", "LAZY"}, {"发愁", "WORRIED"}, {"贪玩", "PLAYFUL"}, {"虚弱", "WEAK"}, {"棕色", "BROWN"}});
inline constexpr auto parrot_variants = std::to_array<C>({{"蓝色", "BLUE"}, {"青色", "CYAN"}, {"灰色", "GRAY"}, {"绿色", "GREEN"}, {"红色", "RED"}});
// THE_KILLER_BUNNY is one value of RabbitType. The rabbit's separate yes/no option writes its own
// key, IsKillerBunny, and neither answer sets the other.
inline constexpr auto rabbit_types = std::to_array<C>({{"黑色", "BLACK"}, {"黑白色", "BLACK_AND_WHITE"}, {"棕色", "BROWN"}, {"金色", "GOLD"}, {"咖啡色", "SALT_AND_PEPPER"}, {"杀手兔", "THE_KILLER_BUNNY"}, {"白色", "WHITE"}});
inline constexpr auto fish_patterns = std::to_array<C>({{"贝蒂", "BETTY"}, {"块状鱼", "BLOCKFISH"}, {"布林利", "BRINELY"}, {"粘土鱼", "CLAYFISH"}, {"冲刺者", "DASHER"}, {"翻筋斗者", "FLOPPER"}, {"闪光者", "GLITTER"}, {"科布", "KOB"}, {"嗅探者", "SNOOPER"}, {"斑点鱼", "SPOTTY"}, {"条纹鱼", "STRIPEY"}, {"阳光狂热者", "SUNSTREAK"}});
// Shared by the villager and the zombie villager. The preselected item is ARMORER for both,
// whereas their tips give no profession and farmer as the defaults, so the combo's first item must
// not be read as the default.
inline constexpr auto professions = std::to_array<C>({{"盔甲匠", "ARMORER"}, {"屠夫", "BUTCHER"}, {"制图师", "CARTOGRAPHER"}, {"牧师", "CLERIC"}, {"农民", "FARMER"}, {"渔夫", "FISHERMAN"}, {"制箭师", "FLETCHER"}, {"皮匠", "LEATHERWORKER"}, {"图书管理员", "LIBRARIAN"}, {"石匠", "MASON"}, {"傻子", "NITWIT"}, {"失业", "NONE"}, {"牧羊人", "SHEPHERD"}, {"工具匠", "TOOLSMITH"}, {"武器匠", "WEAPONSMITH"}});
// The villager's key is Type, as is the frog's, yet the values differ; the list therefore belongs
// to the option row and cannot be looked up by key.
inline constexpr auto villager_types = std::to_array<C>({{"沙漠", "DESERT"}, {"丛林", "JUNGLE"}, {"草原", "PLAINS"}, {"热带草原", "SAVANNA"}, {"雪地", "SNOW"}, {"沼泽", "SWAMP"}, {"针叶林", "TAIGA"}});

}  // namespace specific_choices

// Every option of every kind, in kind order and option order; row fields: kind, option text, input,
// YAML key, line label, comment label, value word, choice list. Files written before held
// "IItemHead" and "CREAMYT"; the mob reader takes them as "ItemHead" and "CREAMY".
inline constexpr auto specific_entity_options = [] {
    using enum OptionInput;
    namespace c = specific_choices;
    // Rows of one kind must stay together, because only consecutive rows with the same owner text
    // are grouped; a stray row further down would start a second kind of that name and shift the
    // later indices. The armour stand's fifteen rows are options 0 to 14 of kind 0, so HasNectar,
    // the second bee row, is kind 1, option 1. An empty label falls back to the option text: the
    // pose row sets one to keep its "[最后写]" hint out of the written line. The camel rows set only
    // the comment label, so only their tag differs.
    return std::to_array<EntityOption>({
        {"盔甲架", "是否可以被移动", YesNo, "CanMove"},
        {"盔甲架", "是否可以被标记", YesNo, "CanTick"},
        {"盔甲架", "是否拥有手臂", YesNo, "HasArms"},
        {"盔甲架", "是否拥有底座", YesNo, "HasBasePlate"},
        {"盔甲架", "是否拥有重力", YesNo, "HasGravity"},
        {"盔甲架", "是否不可见", YesNo, "Invisible"},
        {"盔甲架", "主手部位物品", Value, "ItemHand", "", "", "物品"},
        {"盔甲架", "副手部位物品", Value, "ItemOffhand", "", "", "物品"},
        {"盔甲架", "头部部位物品", Value, "ItemHead", "", "", "物品"},
        {"盔甲架", "身体部位物品", Value, "ItemBody", "", "", "物品"},
        {"盔甲架", "护腿部位物品", Value, "ItemLegs", "", "", "物品"},
        {"盔甲架", "脚部位物品", Value, "ItemFeet", "", "", "物品"},
        {"盔甲架", "是否不可交互物品与破坏盔甲架", YesNo, "Marker"},
        {"盔甲架", "是否为小型", YesNo, "Small"},
        {"盔甲架", "盔甲架姿势[最后写]", Pose, "", "盔甲架姿势", "", "数值", c::pose_parts},
        {"蜜蜂", "多久后取消愤怒", Value, "Anger", "", "", "数值"},
        {"蜜蜂", "是否拥有花蜜", YesNo, "HasNectar"},
        {"蜜蜂", "是否已刺击一个实体", YesNo, "HasStung"},
        {"骆驼", "是否装备鞍", YesNo, "Saddled", "", "实体是否有马鞍"},
        {"骆驼", "是否被驯服", YesNo, "Tamed", "", "实体是否被驯服"},
        {"猫", "猫的皮肤种类", Choice, "CatType", "", "", "", c::cat_types},
        {"猫", "猫的项圈颜色", Choice, "CollarColor", "", "", "", c::dye_colours},
        {"鸡", "是否为坐骑", YesNo, "Jockey"},
        {"苦力怕", "爆炸范围", Value, "ExplosionRadius", "", "", "数值"},
        {"苦力怕", "爆炸延迟", Value, "FuseTicks", "", "", "数值"},
        {"苦力怕", "是否为高压状态", YesNo, "SuperCharged"},
        {"苦力怕", "防止苦力怕爆炸后消失", YesNo, "PreventSuicide", "防止爬行者爆炸后消失"},
        {"末影人", "是否防止传送", YesNo, "PreventTeleport"},
        {"末影人", "正在手持的方块", Value, "HeldBlock", "", "", "方块英文ID"},
        {"经验球", "经验数值", Value, "Experience", "", "", "数值"},
        {"下落的方块", "下落的方块名", Value, "Block", "", "", "方块名"},
        {"下落的方块", "方块特殊数据值", Value, "BlockData", "", "", "数值"},
        {"下落的方块", "着地后是否掉落方块", YesNo, "DropsItem"},
        {"下落的方块", "是否伤害其它实体", YesNo, "HurtsEntities"},
        {"下落的方块", "是否覆盖生成时所处位置的方块", YesNo, "ReplaceSpawnLocationBlock"},
        {"下落的方块", "是否从生成位置掉落而不是稍微向上偏移", YesNo, "UseSpawnLocation"},
        {"狐狸", "狐狸的毛色", Choice, "FoxType", "", "", "", c::fox_types},
        {"青蛙", "青蛙肤色", Choice, "Type", "", "", "", c::frog_types},
        {"山羊", "是否是尖叫的山羊", YesNo, "Screaming"},
        {"疣猪兽", "是否防止疣猪兽僵尸化", YesNo, "ImmuneToZombification"},
        {"疣猪兽", "是否被猪灵猎杀", YesNo, "Huntable"},
        {"马,驴,骡", "出生后所穿戴的马凯", Choice, "HorseArmor", "", "", "马凯类型", c::horse_armours},
        {"马,驴,骡", "是否装备箱子[作用于驴]", YesNo, "CarryingChest"},
        {"马,驴,骡", "毛色", Choice, "HorseColor", "", "", "", c::horse_colours},
        {"马,驴,骡", "是否装备鞍", YesNo, "Saddled"},
        {"马,驴,骡", "皮肤纹理类型", Choice, "HorseStyle", "", "", "", c::horse_styles},
        {"马,驴,骡", "是否已驯服", YesNo, "Tamed"},
        {"铁傀儡", "是否由玩家创造", YesNo, "PlayerCreated"},
        {"羊驼", "是否装备箱子", YesNo, "CarryingChest"},
        {"羊驼", "是否已驯服", YesNo, "Tamed"},
        {"羊驼", "毛色", Choice, "Color", "", "", "", c::llama_colours},
        {"熊猫", "显性基因", Choice, "MainGene", "", "", "", c::panda_genes},
        {"熊猫", "隐性基因", Choice, "HiddenGene", "", "", "", c::panda_genes},
        {"鹦鹉", "毛色", Choice, "Variant", "", "", "", c::parrot_variants},
        {"猪灵/猪灵蛮兵", "是否允许狩猎", YesNo, "AbleToHunt"},
        {"猪灵/猪灵蛮兵", "是否防止僵尸化", YesNo, "ImmuneToZombification"},
        {"猪", "是否装备鞍", YesNo, "Saddled"},
        {"兔子", "毛色", Choice, "RabbitType", "", "", "", c::rabbit_types},
        {"兔子", "是否为杀手兔", YesNo, "IsKillerBunny"},
        {"羊", "是否被剪毛", YesNo, "Sheared"},
        {"蠹虫", "是否防止钻入方块", YesNo, "PreventBlockInfection"},
        {"雪傀儡", "南瓜头是否被修剪", YesNo, "Derp"},
        {"雪傀儡", "是否防止在经过的路上形成雪", YesNo, "PreventSnowFormation"},
        {"TNT", "爆炸延迟", Value, "FuseTicks", "", "", "数值"},
        {"TNT", "爆炸强度", Value, "ExplosionYield", "", "", "数值"},
        {"TNT", "爆炸是否点燃周围方块", YesNo, "Incendiary"},
        {"热带鱼", "条纹类型", Choice, "Pattern", "", "", "", c::fish_patterns},
        {"热带鱼", "身体颜色", Choice, "BodyColor", "", "", "", c::dye_colours},
        {"热带鱼", "条纹颜色", Choice, "PatternColor", "", "", "", c::dye_colours},
        {"村民", "是否可交易", YesNo, "HasTrades"},
        {"村民", "设置村民的职业", Choice, "Profession", "", "", "", c::professions},
        {"村民", "服饰种类", Choice, "Type", "", "", "", c::villager_types},
        {"村民", "设置拥有职业的村民的交易等级", Value, "Level", "", "", "等级"},
        {"僵尸[包括变种]", "防止生成后骑乘鸡", YesNo, "PreventJockeyMounts"},
        {"僵尸[包括变种]", "防止转化为猪灵/溺尸", YesNo, "PreventTransformation"},
        {"僵尸[包括变种]", "受伤后召唤援军的概率", Value, "ReinforcementsChance", "", "", "概率"},
        {"僵尸村民", "设置当前职业与治愈后自身的职业", Choice, "Profession", "", "", "", c::professions},
        {"史莱姆与岩浆怪", "是否防止史莱姆死亡分裂", YesNo, "PreventSlimeSplit"},
        {"掠夺者", "是否加入突袭", YesNo, "CanJoinRaid"},
        {"掠夺者", "是否是巡逻队长", YesNo, "PatrolLeader"},
        {"掠夺者", "巡逻生成点", YesNo, "PatrolSpawnPoint"},
    });
}();

// A set of option indices, one bit per index.
constexpr std::uint32_t option_set(std::initializer_list<int> options)
{
    // Bits are combined with OR, so order and repeats do not matter: {2, 5, 13} gives 4 + 32 +
    // 8192 = 8228. Indices must lie within 0 to 31; in a constant such as the tip table, one
    // outside that range does not compile.
    std::uint32_t bits = 0;
    for (int option : options)
        bits |= std::uint32_t {1} << option;
    return bits;
}

// A hover tip shared by the options of one kind (or group) that the set names.
struct OptionTip {
    // An index by position, not a name, so nothing ties it to the kind's text: 8 means the falling
    // block only as long as eight kinds stand before it in the option table.
    int owner;
    // Bit n stands for option n, which limits tips to the first 32 options of an owner. For kind 8
    // the set {2, 3} is 12; option 3 tests bit value 8 and matches, option 4 tests 16 and moves on
    // to a later entry. If two entries cover the same pair, the earlier one wins.
    std::uint32_t options;
    // Lines within a tip are separated by CR LF. option_tip returns this view itself, so the text
    // must outlive its users, as string literals do.
    std::string_view text;
};

// The option combo's tips by (kind, option); pairs not listed have none.
inline constexpr auto specific_option_tips = std::to_array<OptionTip>({
    {0, option_set({0, 1}), "默认设为是\r\n前置核心 Paper"},
    {0, option_set({2, 5, 13}), "默认设为否"},
    {0, option_set({3, 4}), "默认设为是"},
    {0, option_set({6, 7, 8, 9, 10, 11}), "不支持原版物品"},
    {0, option_set({14}), "所有数值默认为0\r\n所有数值都支持范围,详见例子\r\n要注意,姿势的写法并不同于其它选项\r\n[举例：Head: 0,50,0]\r\n[举例：LeftArm: 0to360,0,0]\r\n[举例：RightArm: 0to90,0,0]"},
    {1, option_set({0}), "默认设为0\r\n20=1秒"},
    {1, option_set({1, 2}), "默认为false"},
    {2, option_set({0, 1}), "默认为否"},
    {4, option_set({0}), "无实际效果\r\n默认设为否"},
    {5, option_set({0}), "默认值为3"},
    {5, option_set({1}), "默认值为30\r\n20=1秒"},
    {5, option_set({2}), "默认为否"},
    {5, option_set({3}), "默认为否\r\n防止苦力怕爆炸后消失. 需将游戏规则`mobGriefing`设为true"},
    {6, option_set({0}), "作用于其它实体种类时可能会影响传送技能\r\n默认设为否"},
    {6, option_set({1}), "默认为 AIR"},
    {7, option_set({0}), "值小于0时经验球不会被合并\r\n默认设为1"},
    {8, option_set({0}), "默认设为石头(STONE)"},
    {8, option_set({1}), "仅工作于Minecraft 1.13以下的版本\r\n默认设为0"},
    {8, option_set({2, 3}), "默认设为是"},
    {8, option_set({4}), "若情况合适, 是否覆盖生成时所处位置的方块\r\n默认设为是"},
    {8, option_set({5}), "默认设为否"},
    {9, option_set({0}), "默认设为RED 棕红"},
    {10, option_set({0}), "默认设为白色"},
    {11, option_set({0}), "默认设为否"},
    {12, option_set({0}), "默认设为否"},
    {12, option_set({1}), "默认设为是"},
    {13, option_set({0}), "无"},
    {13, option_set({1, 3, 5}), "默认设为否"},
    {14, option_set({0}), "默认设为否"},
    {15, option_set({0, 1}), "默认设为否"},
    {16, option_set({0, 1}), "默认设为普通"},
    {18, option_set({0, 1}), "默认设为否"},
    {19, option_set({0}), "默认设为否"},
    {20, option_set({0}), "无"},
    {20, option_set({1}), "默认设为否"},
    {21, option_set({0}), "默认设为否"},
    {22, option_set({0}), "默认设为是"},
    {23, option_set({0, 1}), "默认设为否"},
    {24, option_set({0}), "默认设为-1 (瞬间爆炸)\r\n20=1秒"},
    {24, option_set({1}), "默认设为-1 (none)"},
    {24, option_set({2}), "默认设为否"},
    {26, option_set({0}), "默认设为否"},
    {26, option_set({1}), "默认设为无\r\n未定义该选项的村民因默认职业为无, 无法与其交易"},
    {26, option_set({2}), "默认设为草原"},
    {26, option_set({3}), "数值范围为1到5\r\n1级村民可能会转行,将等级设为2或更高来防止转行"},
    {27, option_set({0, 1}), "仅工作于僵尸\r\n默认设为否"},
    {27, option_set({2}), "1 = 100%\r\n仅工作于僵尸\r\n默认设为0"},
    {28, option_set({0}), "默认设为农民"},
    {29, option_set({0}), "默认设为否\r\n修复于 发布于2021.10.18的预览版本: 4.13"},
    {30, option_set({0}), "默认为是"},
    {30, option_set({1, 2}), "默认为否"},
});

// The kinds in kind combo order (the table's order), each with its options.
std::span<const OptionOwner> specific_entity_kinds();

// Kind `kind`'s option `option`, or nullptr when either index is outside the table.
const EntityOption* specific_entity_option(int kind, int option);

// The tip of (owner, option) in `tips`, or nothing.
std::optional<std::string_view> option_tip(std::span<const OptionTip> tips, int owner, int option);

}  // namespace mm::mob_editor
