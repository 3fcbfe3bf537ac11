/*
 * Holds the snippets as compile-time tables that share one row type, so a single routine can serve
 * all the pickers. A picker keeps a span over its table, the combo box's index selects a row, and
 * input_count tells how many questions to ask before the text is complete. Rows are found by
 * position alone, so inserting or moving one shifts the index of those after it, and the combo
 * box's items have to follow the same order.
 */
#pragma once

// The rows of the eight placeholder pickers on page 特殊字符. A row's index is its combo box's item
// index; the copied text is texts[0], the first answer, texts[1], the second answer, texts[2], joined
// with nothing between them, for as many answers as the row has inputs.

#include <array>
#include <cstddef>
#include <string_view>

namespace mm::tools {

// One question put to the user while a snippet is built. Both members are views that own no text;
// the tables fill them from string literals, which live as long as the program, and a row built
// from temporary strings would be left with dangling views.
struct PlaceholderInput {
    // Besides being shown, this marks the slot as used, so a real input must not leave it empty.
    // It need not be unique: both inputs of the random integer row have the same prompt and are
    // told apart only by their order.
    std::string_view prompt;
    // Handed to the input box along with the prompt; the snippet itself is joined from the answer
    // alone. If the random integer row's "1" and "10" come back unchanged, the copied text is
    // "<random.1to10>".
    std::string_view initial;
};

// An aggregate whose rows are written as positional braces, so the order label, texts, inputs is
// part of how the tables are read, and a user-declared constructor would stop them from compiling.
// The two array sizes belong together: texts has one slot more than inputs, because fixed text
// stands before the first answer and after each one. Raising the number of inputs means raising
// both.
struct PlaceholderRow {
    std::string_view label;  // the combo item
    // A row with n inputs uses the first n + 1 slots, and later ones are not read. Slots left out
    // of the braces are empty views. A second text in a row without inputs would therefore be
    // dropped without any message, while an input without its following text would just end the
    // snippet with the answer.
    std::array<std::string_view, 3> texts;
    // Filled from the front: an empty prompt in the first slot hides the second one. Rows written
    // with {} get two empty prompts and are copied without a question.
    std::array<PlaceholderInput, 2> inputs;  // an empty prompt ends the inputs

    // Works the count out from the prompts instead of storing it, so a row cannot carry a number
    // that disagrees with its inputs. placeholder_text uses it as its loop bound.
    std::size_t input_count() const
    {
        std::size_t count = 0;
        // The bound is tested before the prompt is read, so a row with both slots filled stops at
        // 2 without touching inputs[2]. The "<caster.l.x." row with its one input stops at the
        // empty second prompt and gives 1.
        while (count < inputs.size() && !inputs[count].prompt.empty())
            ++count;
        // Lies between 0 and 2, so it is also a valid index into texts, that of the piece that
        // closes the snippet.
        return count;
    }
};

// 特殊字符
// Row 15 (the number sign) copies the plug-in's tag for "#", like its neighbours.
inline constexpr auto special_char_rows = std::to_array<PlaceholderRow>({
    {"返回一个冒号(:)", {"<&co>"}, {}},
    {"返回一个撇号(')", {"<&sq>"}, {}},
    {"返回一个破折号(-)", {"<&da>"}, {}},
    {"返回反斜杠(\\)", {"<&bs>"}, {}},
    {"返回正斜杠(/)", {"<&fs>"}, {}},
    {"返回一个空格", {"<&sp>"}, {}},
    {"返回一个逗号(，)", {"<&cm>"}, {}},
    {"返回分号(；)", {"<&sc>"}, {}},
    {"返回一个等号[=]", {"<&eq>"}, {}},
    {"返回一个分段符号()", {"<&ss>"}, {}},
    {"返回双引号(\")", {"<&dq>"}, {}},
    {"返回一个右括号(])", {"<&rb>"}, {}},
    {"返回左括号([)", {"<&lb>"}, {}},
    {"返回右花括号(})", {"<&rc>"}, {}},
    {"返回左花括号({)", {"<&lc>"}, {}},
    {"返回一个数字符号(#)", {"<&nm>"}, {}},
    {"强制换行", {"<&nl>"}, {}},
    {"返回一颗心", {"<&heart>"}, {}},
    {"返回一个头骨和骨头", {"<&skull>"}, {}},
});

// 颜色代码
inline constexpr auto color_code_rows = std::to_array<PlaceholderRow>({
    {"黑色", {"&0"}, {}},
    {"深蓝色", {"&1"}, {}},
    {"深绿色", {"&2"}, {}},
    {"湖蓝色", {"&3"}, {}},
    {"深红色", {"&4"}, {}},
    {"紫色", {"&5"}, {}},
    {"金色", {"&6"}, {}},
    {"灰色", {"&7"}, {}},
    {"深灰色", {"&8"}, {}},
    {"蓝色", {"&9"}, {}},
    {"绿色", {"&A"}, {}},
    {"天蓝色", {"&B"}, {}},
    {"红色", {"&C"}, {}},
    {"粉红色", {"&D"}, {}},
    {"黄色", {"&E"}, {}},
    {"白色", {"&F"}, {}},
    {"乱码", {"&K"}, {}},
    {"粗体", {"&L"}, {}},
    {"删除线", {"&M"}, {}},
    {"下划线", {"&N"}, {}},
    {"斜体", {"&O"}, {}},
    {"重置", {"&R"}, {}},
});

// 施法者占位符
inline constexpr auto caster_placeholder_rows = std::to_array<PlaceholderRow>({
    {"返回施法者的实体名", {"<caster.mythic_type>"}, {}},
    {"返回施法者实体显示名", {"<caster.display>"}, {}},
    {"返回施法者的初始攻击力", {"<caster.damage>"}, {}},
    {"返回施法者的UUID", {"<caster.uuid>"}, {}},
    {"返回施法者的等级", {"<caster.level>"}, {}},
    {"返回施法者的名字", {"<caster.name>"}, {}},
    {"返回施法者当前的生命值", {"<caster.hp>"}, {}},
    {"返回施法者的最大生命值", {"<caster.mhp>"}, {}},
    {"返回施法者的生命值百分比", {"<caster.php>"}, {}},
    {"返回施法者的全部生命值", {"<caster.thp>"}, {}},
    {"返回施法者最大威胁度的名字", {"<caster.tt.top>"}, {}},
    {"返回施法者所在的世界名称", {"<caster.l.w>"}, {}},
    {"返回施法者的X坐标", {"<caster.l.x>"}, {}},
    {"返回施法者的X坐标+-#之间的随机数", {"<caster.l.x.", ">"}, {{{"随机数", "0"}}}},
    {"返回施法者的精确X坐标", {"<caster.l.x.double>"}, {}},
    {"返回施法者的Y坐标", {"<caster.l.y>"}, {}},
    {"返回施法者的Y坐标+-#之间的随机数", {"<caster.l.y.", ">"}, {{{"随机数", "0"}}}},
    {"返回施法者的精确Y坐标", {"<caster.l.y.double>"}, {}},
    {"返回施法者的Z坐标", {"<caster.l.z>"}, {}},
    {"返回施法者的Z坐标+-#之间的随机数", {"<caster.l.z.", ">"}, {{{"随机数", "0"}}}},
    {"返回施法者的精确Z坐标", {"<caster.l.z.double>"}, {}},
    {"返回施法者的视角水平旋转角度", {"<caster.l.yaw>"}, {}},
    {"返回施法者的视角俯仰视角度", {"<caster.l.pitch>"}, {}},
    {"返回施法者的当前姿态", {"<caster.stance>"}, {}},
    {"返回指定#附魔的附魔等级", {"<caster.heldenchantlevel.", ">"}, {{{"附魔名\r\n举例：[锋利附魔:DAMAGE_ALL]", "DAMAGE_ALL"}}}},
    {"返回施法者在指定技能组上的冷却", {"<caster.skill.", ".cooldown>"}, {{{"技能组名", "技能组名"}}}},
    {"返回施法者正在注视的方块的名称(4至5个方块的范围)", {"<caster.raytrace>"}, {}},
    {"返回施法者所拥有的子系实体数量", {"<caster.children.size>"}, {}},
});

// 技能内部占位符
inline constexpr auto skill_placeholder_rows = std::to_array<PlaceholderRow>({
    {"返回施法者变量[name]的值", {"<caster.var.", ">"}, {{{"变量[name]的值", "变量[name]的值"}}}},
    {"返回施法者指定状态的值", {"<caster.stat.STAT_NAME>"}, {}},
    {"返回当前技能树上变量[name]的值", {"<skill.var.", ">"}, {{{"变量[name]的值", "变量[name]的值"}}}},
    {"在“受损”触发器中返回所受伤害的数值", {"<skill.var.damage-amount>"}, {}},
    {"返回机制、光环等中指定的伤害类型", {"<skill.var.damage-type>"}, {}},
    {"返回光环中指定的光环名称", {"<skill.var.aura-name>"}, {}},
    {"返回光环中指定的光环类型", {"<skill.var.aura-type>"}, {}},
    {"返回光环剩余的可命中次数", {"<skill.var.aura-charges>"}, {}},
    {"返回光环的持续时间", {"<skill.var.aura-duration>"}, {}},
    {"返回光环的持续时间（以毫秒为单位）", {"<skill.var.aura-duration-millis>"}, {}},
    {"返回光环的叠加数量", {"<skill.var.aura-stacks>"}, {}},
    {"返回持有“聊天”光环的持有者的聊天输入", {"<skill.var.input>"}, {}},
    {"返回继承目标的数量", {"<skill.targets>"}, {}},
    {"在使用“重复”和“重复间隔”属性的机制中返回间隔值", {"<skill.var.interval>"}, {}},
    {"在使用“重复”和“重复间隔”属性的机制中返回当前迭代次数", {"<skill.var.itr>"}, {}},
});

// 技能目标占位符
inline constexpr auto target_placeholder_rows = std::to_array<PlaceholderRow>({
    {"返回目标的 UUID", {"<target.uuid>"}, {}},
    {"返回目标的名称(对非玩家实体来说并不是显示名)", {"<target.name>"}, {}},
    {"返回目标当前的生命值", {"<target.hp>"}, {}},
    {"返回目标的最大生命值", {"<target.mhp>"}, {}},
    {"返回目标的百分比生命值", {"<target.php>"}, {}},
    {"返回目标的总生命值数量", {"<target.thp>"}, {}},
    {"返回目标的威胁等级", {"<target.threat>"}, {}},
    {"返回目标所在的世界名称", {"<target.l.w>"}, {}},
    {"返回目标的 X 坐标", {"<target.l.x>"}, {}},
    {"返回目标的 X 坐标+-#之间的随机数", {"<target.l.x.", ">"}, {{{"随机数", "0"}}}},
    {"返回目标的 Y 坐标", {"<target.l.y>"}, {}},
    {"返回目标的 Y 坐标+-#之间的随机数", {"<target.l.y.", ">"}, {{{"随机数", "0"}}}},
    {"返回目标的 Z 坐标", {"<target.l.z>"}, {}},
    {"返回目标的 Z 坐标+-#之间的随机数", {"<target.l.z.", ">"}, {{{"随机数", "0"}}}},
    {"返回目标的视角水平旋转角度", {"<target.l.yaw>"}, {}},
    {"返回目标的视角俯仰视角度", {"<target.l.pitch>"}, {}},
    {"返回目标的等级", {"<target.level>"}, {}},
    {"返回目标的方块类型", {"<target.block.type>"}, {}},
    {"返回目标方块的数据", {"<target.block.data>"}, {}},
    {"返回目标的实体类型", {"<target.entity_type>"}, {}},
    {"返回目标物品实体的类型", {"<target.item.type>"}, {}},
    {"返回目标持有的物品", {"<target.held.item>"}, {}},
    {"返回地面上物品实体的数量", {"<target.itemstack_amount>"}, {}},
    {"返回被目标注视的方块的名称（范围为 4.5 个方块）", {"<target.raytrace>"}, {}},
});

// 触发者占位符
inline constexpr auto trigger_placeholder_rows = std::to_array<PlaceholderRow>({
    {"返回触发技能的实体的 UUID", {"<trigger.uuid>"}, {}},
    {"返回触发技能的实体的名称", {"<trigger.name>"}, {}},
    {"返回触发技能的实体当前的生命值", {"<trigger.hp>"}, {}},
    {"返回触发技能的实体的最大生命值", {"<trigger.mhp>"}, {}},
    {"返回触发技能的实体的威胁等级", {"<trigger.threat>"}, {}},
    {"返回触发技能的实体所在的世界名称", {"<trigger.l.w>"}, {}},
    {"返回触发技能的实体的 X 坐标", {"<trigger.l.x>"}, {}},
    {"返回触发技能的实体的 X 坐标+-#之间的随机数", {"<trigger.l.x.", ">"}, {{{"随机数", "0"}}}},
    {"返回触发技能的实体的 Y 坐标", {"<trigger.l.y>"}, {}},
    {"返回触发技能的实体的 Y 坐标+-#之间的随机数", {"<trigger.l.y.", ">"}, {{{"随机数", "0"}}}},
    {"返回触发技能的实体的 Z 坐标", {"<trigger.l.z>"}, {}},
    {"返回触发技能的实体的 Z 坐标+-#之间的随机数", {"<trigger.l.z.", ">"}, {{{"随机数", "0"}}}},
    {"返回触发器的视角水平旋转角度", {"<trigger.l.yaw>"}, {}},
    {"返回触发器的视角俯仰视角度", {"<trigger.l.pitch>"}, {}},
    {"返回触发器持有的物品", {"<trigger.held.item>"}, {}},
    {"返回被触发器注视的方块的名称（范围为 4.5 个方块）", {"<trigger.raytrace>"}, {}},
});

// 记分板与随机值占位符
inline constexpr auto score_random_placeholder_rows = std::to_array<PlaceholderRow>({
    {"从记分板返回施法者的得分", {"<caster.score.", ">"}, {{{"记分板名", "记分板名"}}}},
    {"从记分板返回目标的得分", {"<target.score.", ">"}, {{{"记分板名", "记分板名"}}}},
    {"从记分板返回触发器的得分", {"<trigger.score.", ">"}, {{{"记分板名", "记分板名"}}}},
    {"返回伪玩家的得分：\"__GLOBAL__\"得分", {"<global.score.", ">"}, {{{"记分板名", "记分板名"}}}},
    {"从记分板返回指定虚拟玩家的得分", {"<score.", ".", ">"}, {{{"记分板名", "记分板名"}, {"虚拟玩家名", "虚拟玩家名"}}}},
    {"从记分板返回虚拟名称虚拟玩家的得分", {"<score.", ".dummyname>"}, {{{"记分板名", "记分板名"}}}},
    {"返回指定范围内的随机整数", {"<random.", "to", ">"}, {{{"随机整数", "1"}, {"随机整数", "10"}}}},
    {"返回指定范围内的随机浮点数", {"<random.float.", "to", ">"}, {{{"随机浮点数[带小数点]", "1.1"}, {"随机浮点数[带小数点]", "10.1"}}}},
});

// PAPI占位符（PlaceholderAPI）返还变量值
inline constexpr auto papi_placeholder_rows = std::to_array<PlaceholderRow>({
    {"返回玩家设置的 someVar 变量的值", {"%mythic_var_someVar%"}, {}},
    {"返回世界设置的 someVar 变量的值", {"%mythic_var_world_someVar%"}, {}},
    {"返回服务器设置的 someVar 变量的值", {"%mythic_var_global_someVar%"}, {}},
    {"通过指定玩家的名称返回 someVar 变量的值", {"%mythic_var_", "_someVar%"}, {{{"玩家名", "玩家名"}}}},
    {"通过指定实体的 UUID 返回 someVar 变量的值", {"%mythic_var_", "_someVar%"}, {{{"指定实体的 UUID", "指定实体的 UUID"}}}},
});

}  // namespace mm::tools
