#pragma once

// The constant tables of the command pages: the rows of the five builders that ask for their
// arguments in input boxes, and the spawner commands with their inputs and options. A row's index
// is its combo box's item index.

#include <array>
#include <cstddef>
#include <string_view>

namespace mm::tools {

// One input box; after OK the piece before, the answer and the piece after are joined.
struct CommandInput {
    std::string_view prompt;
    std::string_view initial;
    std::string_view before;
    std::string_view after;
};

enum class CommandJoin {
    Fixed,  // the command alone
    Answer,  // the command followed by the only answer's piece
    Scratch,  // each piece appended to the scratch box; the command followed by the box's content
};

struct CommandRow {
    std::string_view label;  // the combo item
    std::string_view command;
    CommandJoin join;
    std::array<CommandInput, 3> inputs;  // an empty prompt ends the inputs
};

template <std::size_t N>
constexpr std::size_t input_count(const std::array<CommandInput, N>& inputs)
{
    std::size_t count = 0;
    while (count < N && !inputs[count].prompt.empty())
        ++count;
    return count;
}

// 整体命令
inline constexpr auto general_command_rows = std::to_array<CommandRow>({
    {"显示所有其他命令", "/mm", CommandJoin::Fixed, {}},
    {"设置插件的调试级别", "/mm debug ", CommandJoin::Answer, {{{"0=禁用,为3时耗能严重", "0", "", ""}}}},
    {"重载插件", "/mm reload", CommandJoin::Fixed, {}},
    {"强制保存所有Mythicmobs实体与生成点", "/mm save", CommandJoin::Fixed, {}},
    {"显示版本信息", "/mm version", CommandJoin::Fixed, {}},
});

// 物品命令
inline constexpr auto item_command_rows = std::to_array<CommandRow>({
    {"Mythicmobs物品基础命令", "/mm items", CommandJoin::Fixed, {}},
    {"从物品文件夹内给予自己指定数量Mythicmobs物品", "/mm items get", CommandJoin::Scratch, {{{"物品内部名", "内部名", " ", " "}, {"给予数量", "1", "", ""}}}},
    {"从物品文件夹内给予玩家指定数量Mythicmobs物品", "/mm items give", CommandJoin::Scratch, {{{"玩家名", "玩家名", " ", " "}, {"物品内部名", "内部名", "", " "}, {"给予数量", "1", "", ""}}}},
    {"列出所有有效的Mythicmobs物品", "/mm items list", CommandJoin::Fixed, {}},
});

// 实体命令
inline constexpr auto mob_command_rows = std::to_array<CommandRow>({
    {"Mythicmobs实体基础命令", "/mm mobs", CommandJoin::Fixed, {}},
    {"显示指定Mythicmobs实体的详细信息", "/mm mobs info ", CommandJoin::Answer, {{{"Mythicmobs实体名", "实体名", "", ""}}}},
    {"显示加载到服务器的怪物列表", "/mm mobs list", CommandJoin::Fixed, {}},
    {"列出当前生成的所有Mythicmobs实体以及各实体数量", "/mm mobs listactive", CommandJoin::Fixed, {}},
    {"移除以指定名称为前缀的所有Mythicmobs实体", "/mm mobs kill ", CommandJoin::Answer, {{{"Mythicmobs实体名", "实体名", "", ""}}}},
    {"移除所有Mythicmobs实体", "/mm mobs killall", CommandJoin::Fixed, {}},
    {"移除[移除所有Mythicmobs实体]无法清除的怪物", "/mm mobs killall -p", CommandJoin::Fixed, {}},
    {"生成指定Mythicmobs实体", "/mm mobs spawn", CommandJoin::Scratch, {{{"Mythicmobs实体名", "实体名", " ", ":"}, {"等级", "1", "", " "}, {"生成数量", "1", "", ""}}}},
    {"显示Mythicmobs实体存活数量等有关实体的实用信息", "/mm mobs stats", CommandJoin::Fixed, {}},
});

// 实体生成蛋命令
inline constexpr auto egg_command_rows = std::to_array<CommandRow>({
    {"Mythicmobs实体生成蛋基础命令", "/mm egg", CommandJoin::Fixed, {}},
    {"给予自己指定数量Mythicmobs实体生成蛋", "/mm egg get", CommandJoin::Scratch, {{{"Mythicmobs实体名", "实体名", " ", " "}, {"给予数量", "1", "", ""}}}},
    {"给予玩家指定数量Mythicmobs实体生成蛋", "/mm egg give", CommandJoin::Scratch, {{{"玩家名", "玩家名", " ", " "}, {"Mythicmobs实体名", "实体名", "", " "}, {"给予数量", "1", "", ""}}}},
});

// 调试命令
inline constexpr auto debug_command_rows = std::to_array<CommandRow>({
    {"执行指定技能组", "/mm t cast ", CommandJoin::Answer, {{{"技能组名", "技能组名", "", ""}}}},
    {"执行指定技能行", "/mm t mechanic ", CommandJoin::Answer, {{{"技能行", "message{m=你打了我!}", "", ""}}}},
});

// The inputs of page 定点生成命令, in the column order of SpawnerCommand::shown.
enum class SpawnerInput : std::size_t { SpawnerName,
                                        ConditionName,
                                        ConditionValue,
                                        ConditionAction,
                                        MobName,
                                        Option };
inline constexpr std::size_t spawner_input_count = 6;

enum class SpawnerBuild {
    Fields,  // the command, the spawner name, then each field's content after a blank
    Options,  // by the option combo's row
    Fixed,  // the command alone, with or without a spawner name
    Ask,  // the command followed by the answer of `ask`, with or without a spawner name
};

// A field after the spawner name: a required one must be filled; an optional one is written,
// with its blank, only when filled.
struct SpawnerField {
    SpawnerInput input;
    bool required;
};

struct SpawnerCommand {
    std::string_view label;  // the combo item
    SpawnerBuild build;
    std::string_view command;
    std::array<SpawnerField, 3> fields;
    std::size_t field_count;
    CommandInput ask;
    // Which inputs the command shows: spawner name, condition name, condition value, condition
    // action, mob name, option combo.
    std::array<bool, spawner_input_count> shown;
};

inline constexpr auto spawner_commands = std::to_array<SpawnerCommand>({
    {"添加生成点条件,这将决定生成点冷却结束后是否生成实体", SpawnerBuild::Fields, "/mm s addcondition ", {{{SpawnerInput::ConditionName, true}, {SpawnerInput::ConditionValue, true}, {SpawnerInput::ConditionAction, false}}}, 3, {}, {true, true, true, true, false, false}},
    {"移除生成点条件", SpawnerBuild::Fields, "/mm s removecondition ", {{{SpawnerInput::ConditionName, true}}}, 1, {}, {true, true, false, false, false, false}},
    {"列出指定生成点的详细信息", SpawnerBuild::Fields, "/mm s info ", {}, 0, {}, {true, false, false, false, false, false}},
    {"重置指定生成点的计时器与冷却", SpawnerBuild::Fields, "/mm s resettimers ", {}, 0, {}, {true, false, false, false, false, false}},
    {"强制激活指定生成点", SpawnerBuild::Fields, "/mm s activate ", {}, 0, {}, {true, false, false, false, false, false}},
    {"鼠标指定的方块上创建一个新的生成点", SpawnerBuild::Fields, "/mm s create ", {{{SpawnerInput::MobName, true}}}, 1, {}, {true, false, false, false, true, false}},
    {"移除指定生成点", SpawnerBuild::Fields, "/mm s remove ", {}, 0, {}, {true, false, false, false, false, false}},
    {"修改生成点的所有选项", SpawnerBuild::Options, "", {}, 0, {}, {true, false, false, false, false, true}},
    {"定点生成基础命令", SpawnerBuild::Fixed, "/mm s", {}, 0, {}, {false, false, false, false, false, false}},
    {"列出附近所有生成点的详细信息", SpawnerBuild::Ask, "/mm s listnear ", {}, 0, {"半径范围", "15", "", ""}, {false, false, false, false, false, false}},
});

// After OK in every input, the command is the option's command, the spawner name, its key and the
// answers' pieces; an option with two inputs collects its pieces in the scratch box.
struct SpawnerOption {
    std::string_view label;  // the combo item
    std::string_view command;
    std::string_view key;  // with its surrounding blanks
    std::array<CommandInput, 2> inputs;
};

inline constexpr std::string_view yes_no_true_prompt = "是=true\r\n否=false\r\n默认值：true";
inline constexpr std::string_view yes_no_false_prompt = "是=true\r\n否=false\r\n默认值：false";

// Row 3 (the vertical range) writes the plug-in's vertical key radiusy, not radius.
inline constexpr auto spawner_options = std::to_array<SpawnerOption>({
    {"所生成的实体名[支持Mythic实体 多种实体与每种实体不同生成几率]", "/mm s set ", " mobtype ", {{{"可多个实体 使用  [,] 分割 也可单个实体\r\n25%实体名1,25%实体名2,50%m实体名3  或  单个实体[实体名1]\r\n默认值：无", "实体名", "", ""}}}},
    {"生成点所处组[可一次性修改一个组内的所有生成点的指定选项]", "/mm s set g:", " ", {{{"定点生成 选项\r\n举例：cooldown[生成点的生成间隔[秒]]\r\n默认值：无", "cooldown", "", " "}, {"值\r\n举例：cooldown[生成点的生成间隔[秒]]的数值\r\n默认值：无", "5", "", ""}}}},
    {"生成点最大水平范围[格方块 所生成实体会随机分布于该范围内]", "/mm s set ", " radius ", {{{"数值\r\n默认值：0", "0", "", ""}}}},
    {"生成点最大垂直范围[格方块 所生成实体会随机分布于该范围内]", "/mm s set ", " radiusy ", {{{"数值\r\n默认值：0", "0", "", ""}}}},
    {"生成点是否使用计时器", "/mm s set ", " usetimer ", {{{yes_no_true_prompt, "true", "", ""}}}},
    {"生成点最大生成实体数量[单次 每次生成最少会生成一个实体]", "/mm s set ", " mobsperspawn ", {{{"数值\r\n默认值：1", "1", "", ""}}}},
    {"生成点最大生成实体数量[非单次]", "/mm s set ", " maxmobs ", {{{"数值\r\n默认值：1", "1", "", ""}}}},
    {"生成点所生成实体的等级[不支持范围值]", "/mm s set ", " moblevel ", {{{"数值\r\n默认值：1", "1", "", ""}}}},
    {"生成点的生成间隔[秒]", "/mm s set ", " cooldown ", {{{"数值\r\n默认值：0", "0", "", ""}}}},
    {"若已达到最大生成数量且有实体死亡,多久后尝试重新生成[秒]", "/mm s set ", " warmup ", {{{"数值\r\n默认值：0", "0", "", ""}}}},
    {"是否当附近有玩家时才工作", "/mm s set ", " checkforplayers ", {{{yes_no_true_prompt, "true", "", ""}}}},
    {"检测玩家的半径范围[格方块]", "/mm s set ", " activationrange ", {{{"数值\r\n默认值：40", "40", "", ""}}}},
    {"当玩家离生成点的距离小于指定数值时,该生成点的所有已生成实体会被传送回生成点[中心是玩家 , 而不是已生成实体]", "/mm s set ", " leashrange ", {{{"数值\r\n默认值：-1(无)", "-1", "", ""}}}},
    {"实体被传送回生成点之后是否回满生命", "/mm s set ", " healonleash ", {{{yes_no_false_prompt, "false", "", ""}}}},
    {"实体被传送回生成点之后是否清空威胁度", "/mm s set ", " resetthreatonleash ", {{{yes_no_false_prompt, "false", "", ""}}}},
    {"生成点是否显示火焰粒子", "/mm s set ", " showflames ", {{{yes_no_false_prompt, "false", "", ""}}}},
    {"是否当生成点位置被方块覆盖后删除生成点", "/mm s set ", " breakable ", {{{yes_no_false_prompt, "false", "", ""}}}},
    {"生成点条件", "/mm s addcondition ", " ", {{{"条件名{条件修改项=值}\r\n默认值：无", "biome{b=plains}", "", " "}, {"条件活动\r\n默认值：无", "true", "", ""}}}},
    {"试图生成实体的位置需要满足的条件", "/mm s addspawncondition ", " ", {{{"条件名{条件修改项=值}\r\n默认值：无", "biome{b=plains}", "", " "}, {"条件活动\r\n默认值：无", "true", "", ""}}}},
});

}  // namespace mm::tools
