#pragma once

// The constant tables of the AI pages: the goals and target selectors of each availability tag,
// the parameters they ask for, and the groups of the two pages (tag, combo box, add button). A
// row's index is its combo box's item index.

#include "mob_editor/ai_names.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace mm::mob_editor {

enum class AiShape {
    NoParameter,  // "  - " G
    OneParameter,  // "  - " G "{" K "=" v "}"
    AfterBlank,  // "  - " G " " v
    SeveralParameters,  // "  - " G "{" K "=" v ";" ... "}", the empty answers left out
};

struct AiSelector {
    std::string_view label;  // L: the combo item, the display line's first part and the comment's text
    std::string_view key;  // G
    AiShape shape;
    // The parameter keys in the order asked; unused places stay empty. AfterBlank asks one parameter
    // whose key is empty.
    std::array<std::string_view, 4> parameters {};
};

struct AiParameter {
    std::array<std::string_view, 5> selectors;  // the goals or selectors that ask it
    std::string_view key;  // K; empty for the value written after a blank
    std::string_view shown;  // N
    std::string_view prompt;
    std::string_view initial;
};

inline constexpr auto ai_goals_all_entities = std::to_array<AiSelector>({
    {"清除原版实体AI行动", "clear", AiShape::NoParameter},
    {"破坏路线上的门", "breakdoors", AiShape::NoParameter},
    {"啃草", "eatgrass", AiShape::NoParameter},
    {"漂浮在水上", "float", AiShape::NoParameter},
    {"看向附近的玩家", "lookatplayers", AiShape::OneParameter, {"r"}},
    {"开启路径上的门", "opendoors", AiShape::NoParameter},
    {"关闭路径上的门", "closedoors", AiShape::NoParameter},
    {"看向周围", "randomlookaround", AiShape::NoParameter},
    {"走向实体的出生点", "gotospawnlocation", AiShape::SeveralParameters, {"speed", "minRange", "maxRange", "dropTarget"}},
});

inline constexpr auto ai_goals_creatures = std::to_array<AiSelector>({
    {"躲避爬行者", "avoidcreepers", AiShape::NoParameter},
    {"躲避骷髅", "avoidskeletons", AiShape::NoParameter},
    {"躲避僵尸", "avoidzombies", AiShape::NoParameter},
    {"近身攻击目标", "meleeattack", AiShape::OneParameter, {"attackReach"}},
    {"走向目标", "movetowardstarget", AiShape::NoParameter},
    {"随机走动", "randomstroll", AiShape::NoParameter},
    {"躲避高亮度地区", "restrictsun", AiShape::NoParameter},
    {"躲避玩家", "fleeplayers", AiShape::SeveralParameters, {"d", "s", "ss"}},
    {"躲避铁傀儡", "fleegolems", AiShape::SeveralParameters, {"d", "s", "ss"}},
    {"躲避村民", "fleevillagers", AiShape::SeveralParameters, {"d", "s", "ss"}},
    {"躲避狼", "fleewolf", AiShape::SeveralParameters, {"d", "s", "ss"}},
    {"躲避处在指定阵营内的实体", "fleefaction", AiShape::SeveralParameters, {"d", "s", "ss", "f"}},
    {"躲避日光", "fleesun", AiShape::OneParameter, {"s"}},
    {"跳跃攻击方式", "spiderattack", AiShape::NoParameter},
    {"向目标跳跃", "leapattarget", AiShape::OneParameter, {"s"}},
    {"室内活动", "moveindoors", AiShape::NoParameter},
    {"村庄内活动", "movethroughvillage", AiShape::NoParameter},
    {"走向特定方块", "movetoblock", AiShape::SeveralParameters, {"material", "radius", "radiusy", "speed"}},
    {"走向熔岩", "movetolava", AiShape::OneParameter, {"s"}},
    {"走向水源", "movetowater", AiShape::OneParameter, {"s"}},
    {"走向限制", "movetowardsrestriction", AiShape::NoParameter},
    {"在指定地点之间巡逻", "patrol", AiShape::AfterBlank},
    {"走到指定坐标点[路程需≤实体跟随距离]", "gotolocation", AiShape::AfterBlank},
    {"走向主人[路程≤实体跟随距离]", "gotoowner", AiShape::SeveralParameters, {"followrange", "minrange", "speed", "droptarget"}},
    {"走向父系实体[路程≤实体跟随距离]", "gotoparent", AiShape::SeveralParameters, {"followrange", "minrange", "speed", "droptarget"}},
    {"着火时寻找水源熄火", "panicWhenOnFire", AiShape::NoParameter},
    {"随机飞行", "randomFly", AiShape::NoParameter},
});

inline constexpr auto ai_goals_animals = std::to_array<AiSelector>({
    {"走向繁殖对象", "breed", AiShape::OneParameter, {"s"}},
});

inline constexpr auto ai_goals_creepers = std::to_array<AiSelector>({
    {"苦力怕膨胀后爆炸", "creeperswell", AiShape::NoParameter},
});

inline constexpr auto ai_goals_ranged = std::to_array<AiSelector>({
    {"无需拉弓射箭[实体必须可拉弓]", "rangedattack", AiShape::SeveralParameters, {"speed", "attackspeedmax", "attackspeedmin", "attackradius"}},
    {"拉弓射箭[实体必须可拉弓]", "bowattack", AiShape::SeveralParameters, {"speed", "attackspeedmin", "attackradius"}},
});

inline constexpr auto ai_goals_piglins = std::to_array<AiSelector>({
    {"拉弩射箭", "crossbowAttack", AiShape::SeveralParameters, {"speed", "attackradius"}},
});

// The goals' parameters; "\r\n" in a prompt is a line break.
inline constexpr auto ai_goal_parameters = std::to_array<AiParameter>({
    {{"lookatplayers"}, "r", "半径", "看向附近的玩家的半径\r\n默认：5", "5"},
    {{"gotospawnlocation"}, "speed", "移动速度", "移动速度\r\n默认：1", "1"},
    {{"gotospawnlocation"}, "minRange", "与出生点所保持的距离", "与出生点所保持的距离\r\n默认：2", "2"},
    {{"gotospawnlocation"}, "maxRange", "寻找的最大距离", "寻找的最大距离\r\n\r\n默认：16", "16"},
    {{"gotospawnlocation"}, "dropTarget", "是否无视当前目标走向出生点", "是否无视当前目标走向出生点\r\n默认：true\r\n[是=true] [否=false]", "true"},
    {{"meleeattack"}, "attackReach", "攻击范围", "攻击的范围\r\n默认：4", "4"},
    {{"fleeplayers", "fleegolems", "fleevillagers", "fleewolf", "fleefaction"}, "d", "目标离生物本身的距离", "目标离生物本身的距离\r\n默认：16", "16"},
    {{"fleeplayers", "fleegolems", "fleevillagers", "fleewolf", "fleefaction"}, "s", "逃跑的速度", "逃跑的速度\r\n默认：1.2", "1.2"},
    {{"fleeplayers", "fleegolems", "fleevillagers", "fleewolf", "fleefaction"}, "ss", "安全速度", "安全速度\r\n逃离安全距离(50个方块)的速度\r\n默认：1", "1"},
    {{"fleefaction"}, "f", "要逃离的阵营名", "要逃离的阵营名\r\n默认：", "阵营名"},
    {{"fleesun"}, "s", "逃跑的速度", "逃跑的速度\r\n默认：1", "1"},
    {{"leapattarget"}, "s", "移动速度", "移动速度\r\n默认：1.2", "1.2"},
    {{"movetoblock"}, "material", "目标的方块名", "目标的方块名\r\n默认：", "stone"},
    {{"movetoblock"}, "radius", "在其中搜索块的半径", "在其中搜索块的半径\r\n默认：", "10"},
    {{"movetoblock"}, "radiusy", "垂直y半径", "垂直y半径\r\n默认：", "2"},
    {{"movetoblock"}, "speed", "移动速度", "移动速度\r\n默认：", "1"},
    {{"movetolava", "movetowater"}, "s", "移动速度", "移动速度\r\n默认：0.9", "0.9"},
    {{"patrol"}, "", "巡逻", "举例：x1,y1,z1;x2,y2,z2;x3,y3,z3;\r\n用[;]隔开\r\n默认：", "x1,y1,z1;x2,y2,z2;x3,y3,z3;"},
    {{"gotolocation"}, "", "走到指定坐标点", "举例：x1,y1,z1\r\n默认：", "x1,y1,z1"},
    {{"gotoowner", "gotoparent"}, "followrange", "跟随距离", "跟随距离\r\n默认：", "10"},
    {{"gotoowner"}, "minrange", "与主人所保持的距离", "与主人所保持的距离[格方块]\r\n默认：", "5"},
    {{"gotoparent"}, "minrange", "与父系实体所保持的距离", "与父系实体所保持的距离[格方块]\r\n默认：", "5"},
    {{"gotoowner", "gotoparent"}, "speed", "移动速度", "移动速度\r\n默认：", "1"},
    {{"gotoowner", "gotoparent"}, "droptarget", "是否无视当前目标走向主人", "是否无视当前目标走向主人\r\n默认：\r\n[是=true] [否=false]", "true"},
    {{"breed"}, "s", "移动速度", "移动速度\r\n默认：1", "1"},
    {{"rangedattack", "bowattack", "crossbowAttack"}, "speed", "移动速度", "移动速度\r\n默认：1", "1"},
    {{"rangedattack"}, "attackspeedmax", "最快射速", "最快射速\r\n默认：60", "60"},
    {{"rangedattack", "bowattack"}, "attackspeedmin", "最慢射速", "最慢射速\r\n默认：20", "20"},
    {{"rangedattack", "bowattack"}, "attackradius", "攻击半径", "攻击半径\r\n默认：15", "15"},
    {{"crossbowAttack"}, "attackradius", "攻击半径", "攻击半径\r\n默认：8", "8"},
});

inline constexpr auto ai_targets_all_entities = std::to_array<AiSelector>({
    {"清除原版实体AI目标选择", "clear", AiShape::NoParameter},
    {"目标是对自身造成伤害的实体", "attacker", AiShape::NoParameter},
    {"目标是任何怪物", "monsters", AiShape::NoParameter},
    {"目标是玩家", "players", AiShape::NoParameter},
    {"目标是村民", "villagers", AiShape::NoParameter},
    {"目标是任何傀儡", "golems", AiShape::NoParameter},
});

inline constexpr auto ai_targets_faction = std::to_array<AiSelector>({
    {"目标是不同阵营的任何实体", "OtherFaction", AiShape::NoParameter},
    {"目标是任何不同阵营的怪物", "OtherFactionMonsters", AiShape::NoParameter},
    {"目标是不同阵营的村民", "OtherFactionVillagers", AiShape::NoParameter},
    {"目标是指定阵营中的任何实体", "SpecificFaction", AiShape::OneParameter, {"f"}},
    {"目标是指定阵营中的任何怪物", "SpecificFactionMonsters", AiShape::OneParameter, {"f"}},
});

inline constexpr auto ai_targets_tamed = std::to_array<AiSelector>({
    {"攻击主人的目标", "ownerattacker", AiShape::NoParameter},
    {"主人的目标", "ownertarget", AiShape::NoParameter},
});

// The two faction rows ask the same question and differ only in the display name.
inline constexpr auto ai_target_parameters = std::to_array<AiParameter>({
    {{"SpecificFaction"}, "f", "目标的阵营名", "目标的阵营名\r\n默认：", "阵营名"},
    {{"SpecificFactionMonsters"}, "f", "阵营名", "目标的阵营名\r\n默认：", "阵营名"},
});

// One availability tag of a page: its caption, controls and rows.
struct AiGroup {
    std::string_view tag;  // T: the group box's caption and the lines' tag
    ui::GroupBoxName group_box;
    ui::ComboBoxName combo;
    ui::ButtonName add_button;
    std::span<const AiSelector> rows;
    std::span<const AiParameter> parameters;
    bool empties_cache;  // the adder first empties both boxes of the parameter cache
};

inline constexpr auto ai_goal_groups = std::to_array<AiGroup>({
    {"所有实体可用", ai_names::goal_all_entities_group, ai_names::goal_all_entities_combo, ai_names::goal_all_entities_add, ai_goals_all_entities, ai_goal_parameters, true},
    {"仅限生物可用", ai_names::goal_creatures_group, ai_names::goal_creatures_combo, ai_names::goal_creatures_add, ai_goals_creatures, ai_goal_parameters, true},
    {"仅限动物可用", ai_names::goal_animals_group, ai_names::goal_animals_combo, ai_names::goal_animals_add, ai_goals_animals, ai_goal_parameters, false},
    {"仅限苦力怕可用", ai_names::goal_creepers_group, ai_names::goal_creepers_combo, ai_names::goal_creepers_add, ai_goals_creepers, ai_goal_parameters, false},
    {"仅限远程攻击方式可用", ai_names::goal_ranged_group, ai_names::goal_ranged_combo, ai_names::goal_ranged_add, ai_goals_ranged, ai_goal_parameters, true},
    {"仅限猪灵与掠夺者可用", ai_names::goal_piglins_group, ai_names::goal_piglins_combo, ai_names::goal_piglins_add, ai_goals_piglins, ai_goal_parameters, true},
});

inline constexpr auto ai_target_groups = std::to_array<AiGroup>({
    {"所有实体可用", ai_names::target_all_entities_group, ai_names::target_all_entities_combo, ai_names::target_all_entities_add, ai_targets_all_entities, ai_target_parameters, false},
    {"拥有阵营的实体可用", ai_names::target_faction_group, ai_names::target_faction_combo, ai_names::target_faction_add, ai_targets_faction, ai_target_parameters, false},
    {"已驯服实体可用", ai_names::target_tamed_group, ai_names::target_tamed_combo, ai_names::target_tamed_add, ai_targets_tamed, ai_target_parameters, false},
});

// The keys a row asks for, in order: none, one (empty for AfterBlank) or the row's non-empty keys.
std::span<const std::string_view> ai_asked_keys(const AiSelector& row);

// The parameter that `selector` asks under `key`, or nullptr when the table has none.
const AiParameter* find_ai_parameter(std::span<const AiParameter> parameters, std::string_view selector,
                                     std::string_view key);

}  // namespace mm::mob_editor
