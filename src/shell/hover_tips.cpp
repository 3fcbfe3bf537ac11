/*
 * Holds the table of start tips and turns a tip's text into the marked-up text that is attached.
 * attach_start_tips walks the table in order, passes each row's mode and text to wrapped_tip and
 * attaches the result to the control the row names. The table stores views, so its texts must last
 * as long as the program, as string literals do; wrapped_tip returns a new string and leaves the
 * table unchanged.
 */
#include "shell/hover_tips.h"

#include "common/text.h"

namespace mm::shell {

namespace {

using ui::ControlKind;

// Both the separator searched for and the one put back. Table texts must break lines with this
// pair, since a lone LF would not count as a line end for the FirstLine and EachLine modes.
constexpr std::string_view crlf = "\r\n";
// Shared by the required fields whose tip says nothing else. The entity name's tip spells out the
// same sentence before its second line, so a new wording must be changed there too.
constexpr std::string_view required_field = "红色标题为必填项";
// Shared by the delete buttons of the item pages, so one edit changes the tip of each of them.
constexpr std::string_view delete_help = "点击选好要删除的内容后 再点击删除 即可删除";
constexpr std::string_view clear_help = "清空添加的所有内容";

// Puts the colour wrapper around one piece of text, which may itself hold line breaks when the
// Whole mode passes a full tip.
std::string wrap(std::string_view line)
{
    std::string out(tip_wrap_open);
    // The text goes in unescaped, so sequences such as <&sq> in a tip leave here exactly as the
    // table spells them.
    out.append(line).append(tip_wrap_close);
    return out;
}

}  // namespace

// Only markup is added: the words and their line breaks stay as given. With W(x) for x inside the
// wrapper, the text a CR LF b becomes W(a CR LF b) for Whole, W(a) CR LF b for FirstLine, W(a) CR
// LF W(b) for EachLine, and stays the same for None.
std::string wrapped_tip(TipWrap mode, std::string_view text)
{
    switch (mode) {
    case TipWrap::Whole:
        return wrap(text);
    case TipWrap::FirstLine: {
        std::size_t end = text.find(crlf);
        // A text of one line has no break to find, so FirstLine then gives the same result as
        // Whole.
        if (end == std::string_view::npos)
            return wrap(text);
        // The second part starts at the break itself, not after it, so the CR LF is kept and no
        // separator has to be added. For "ab\r\ncd" the break is at 2: "ab" is wrapped and
        // "\r\ncd" follows plain.
        return wrap(text.substr(0, end)).append(text.substr(end));
    }
    case TipWrap::EachLine: {
        std::string out;
        for (const std::string& line : common::split_text(text, crlf)) {
            // Empty output marks the first line. This holds even if that line is empty, because
            // its wrapper tags alone make the output non-empty, so a break goes between lines and
            // never before the first or after the last.
            if (!out.empty())
                out.append(crlf);
            out.append(wrap(line));
        }
        return out;
    }
    // Leaves the switch for the plain copy at the end. With no default case, compilers that check
    // enum switches can point out a newly added mode that is not handled here.
    case TipWrap::None:
        break;
    }
    // Reached for None, and also for a value outside the enum, so the function returns a string in
    // every case.
    return std::string(text);
}

// clang-format off
const std::array<StartTip, 41> start_tips = {{
    {"物品配置基础内部名标签", ControlKind::Label, TipWrap::Whole, "[没有任何限制的一项, 但不支持一些符号, 如空格与 :  ][ 不建议为纯数字，包括掉落表，否则掉落时会被读取为原版物品数字ID，无论mc版本高低]"},
    {"物品配置基础物品ID标签", ControlKind::Label, TipWrap::Whole, "决定物品种类, 支持Mod物品（较高版本的MythicMobs不支持Mod物品的数字ID）无大小写限制, 但同样不支持空格  该项必须被写为Id, 不能为ID"},
    {"物品配置基础物品显示名标签", ControlKind::Label, TipWrap::Whole, "若字符串包括全角单引号, 请使用<&sq>替代它  Display: '&6国王<&sq>之剑'"},
    {"物品配置基础物品所处组标签", ControlKind::Label, TipWrap::Whole, "定义该物品所处组, 似乎仅用于MM的物品界面的过滤功能"},
    {"物品配置基础物品特殊值标签", ControlKind::Label, TipWrap::Whole, "决定物品特殊值, 常用于修改耐久 默认设为 0"},
    {"物品配置基础设置NBT值标签", ControlKind::Label, TipWrap::Whole, "[设置NBT: CustomModelData 的值][默认设为 -1][仅工作于 Minecraft 1.14+]CustomModelData 可以让你在游戏里 让同一个物品在不同情况下拥有不一样的模型/材质"},
    {"物品配置基础最多附魔次数标签", ControlKind::Label, TipWrap::Whole, "[默认设为 -1（无上限）]"},
    {"物品配置基础物品给予数量标签", ControlKind::Label, TipWrap::Whole, "设置物品被给予时的数量 默认设为 1"},
    {"物品配置基础物品耐久度标签", ControlKind::Label, TipWrap::Whole, "设置物品的耐久度（仅对有耐久的物品种类有用）"},
    {"物品配置基础内部名编辑框", ControlKind::EditBox, TipWrap::Whole, required_field},
    {"物品配置基础物品ID编辑框", ControlKind::EditBox, TipWrap::Whole, required_field},
    {"物品配置物品原版属性数值标签", ControlKind::Label, TipWrap::Whole, "[支持数字范围与强制百分比][举例：AttackSpeed: 1][举例：AttackSpeed: 100%][举例：提供3到5点伤害 Damage: 3-5]"},
    {"物品配置物品原版属性删除按钮", ControlKind::Button, TipWrap::Whole, delete_help},
    {"物品配置物品原版属性清空按钮", ControlKind::Button, TipWrap::Whole, clear_help},
    {"物品配置物品选项删除按钮", ControlKind::Button, TipWrap::Whole, delete_help},
    {"物品配置物品选项清空按钮", ControlKind::Button, TipWrap::Whole, clear_help},
    {"物品配置物品附魔附魔名标签", ControlKind::Label, TipWrap::Whole, "此处的冲突附魔和最高等级是在无作弊的原版生存情况下而言，MythicMobs可以突破这些限制"},
    {"物品配置物品附魔删除按钮", ControlKind::Button, TipWrap::Whole, delete_help},
    {"物品配置物品附魔清空按钮", ControlKind::Button, TipWrap::Whole, clear_help},
    {"物品配置药水瓶与药水箭状态效果持续时间标签", ControlKind::Label, TipWrap::Whole, "持续时间:   20 = 1秒"},
    {"物品配置药水瓶与药水箭状态效果删除按钮", ControlKind::Button, TipWrap::Whole, delete_help},
    {"物品配置药水瓶与药水箭状态效果清空按钮", ControlKind::Button, TipWrap::Whole, clear_help},
    {"掉落表基础随机掉落物数量编辑框", ControlKind::EditBox, TipWrap::FirstLine, "设置此项后掉落表内每行掉落的几率会变成权重, 而不是百分制\r\n[举例:  - STONE 1 0.01]\r\n[举例:  - GRANITE 1 0.01]\r\n两行的权重相同, 每次被选中的机会均等\r\n设为 1 时: 按权重从两行中随机选取 1 行掉落\r\n设为 2 时: 按权重随机选取 2 次, 每次掉落选中的那一行"},
    {"掉落表基础掉落物的最大数量编辑框", ControlKind::EditBox, TipWrap::FirstLine, "如果只设置了这一项，[Drops:  #[掉落物]***]将在列表中向下运行，除非达到最大项目数\r\n[举例:  - STONE 1 0.01]\r\n[举例:  - GRANITE 1 0.01]\r\n每行按自己的几率判定, 判定失败的行不计入数量\r\n设为 1 时: 第一行成功掉落后便停止, 之后的行不再判定\r\n设为 2 时: 两行都会判定, 最多掉落 2 行"},
    {"掉落表基础掉落物的最小数量编辑框", ControlKind::EditBox, TipWrap::FirstLine, "如果只设置了这一项，[Drops:  #[掉落物]***]列表将一直向下滚动，直到达到最小项目数\r\n设置此项后每行掉落的几率同样会变成权重, 而不是百分制\r\n[举例:  - STONE 1 0.01]\r\n[举例:  - GRANITE 1 0.01]\r\n[举例:  - DIRT 1 0.01]\r\n设为 1 时: 列表会反复向下判定, 直到至少掉落 1 行\r\n设为 2 时: 列表会反复向下判定, 直到至少掉落 2 行\r\n与掉落物的最大数量一起设置时, 实际掉落的行数介于最小数量与最大数量之间\r\n[举例: MinItems: 1  MaxItems: 2  即每次掉落 1 到 2 行]"},
    {"掉落表基础每行掉落数量被乘以的掉落数量等级调整值编辑框", ControlKind::EditBox, TipWrap::EachLine, "实际掉落数量为 掉落数量 + (掉落数量等级调整值 * 实体等级)\r\n数值或随机区间(格式AtoB)[举例: BonusLevelItems: 2to5]"},
    {"掉落表基础每行掉落数量被乘以的击杀者幸运调整值编辑框", ControlKind::EditBox, TipWrap::EachLine, "实际掉落数量为 掉落数量 + (掉落等级调整值 * 实体幸运值),且需设置TotalItems、MinItems或MaxItems\r\n数值或随机区间(格式AtoB)[举例: BonusLuckItems: 2to5]"},
    {"掉落表基础掉落表内部名编辑框", ControlKind::EditBox, TipWrap::Whole, required_field},
    {"生物实体基础实体名编辑框", ControlKind::EditBox, TipWrap::EachLine, "红色标题为必填项\r\n实体名不能包含特殊字符"},
    {"生物实体基础实体显示名编辑框", ControlKind::EditBox, TipWrap::None, "设置实体的显示名,它将全息显示于实体头部上方.\r\n伪装成其它实体时, 需开启[令实体显示它的显示名]才会显示显示名.\r\n显示名中的占位符只在实体生成时读取一次, 需要重新读取时请用技能 setname 重新设置.\r\n显示名必须被英文单引号包住, 本辅助会自动添加: Display: '显示名'\r\n显示名内需要英文单引号时, 请使用<&sq>替代它.\r\n支持颜色代码与十六进制颜色代码, 如 &6 或 <#FFAA00>.\r\n多行显示名使用 <nl> 换行.\r\n[举例: Display: '&c火焰骷髅']\r\n[举例: Display: '<#FF5555>国王<&sq>的卫兵']\r\n[举例: Display: '&6深渊领主<nl>&7等级 <caster.level>']\r\n[举例: Display: '&e<caster.name>']"},
    {"生物实体基础实体血量编辑框", ControlKind::EditBox, TipWrap::None, "[数值]设置实体最大生命\r\n服务器默认限制最大生命的上限为 2048\r\n需要更高时, 请修改服务器 spigot.yml 中的 attribute.maxHealth.max"},
    {"生物实体基础实体近战伤害编辑框", ControlKind::EditBox, TipWrap::None, "[数值]设置实体近距离近身攻击伤害\r\n1 点伤害 = 半颗心\r\n只对近战攻击生效, 不影响技能与弹射物的伤害\r\n实体手持武器时, 武器的伤害会加到这个数值上\r\n设为 0 时实体的近战攻击不造成伤害"},
    {"生物实体基础护甲编辑框", ControlKind::EditBox, TipWrap::None, "设置实体生物盔甲属性的基础值"},
    {"生物实体基础阵营名编辑框", ControlKind::EditBox, TipWrap::None, "设置实体阵营,一般搭配AI使用.\r\n字符串不能有特殊字符"},
    {"生物实体基础坐骑编辑框", ControlKind::EditBox, TipWrap::None, "令指定MythicMobs实体作为坐骑.\r\n坐骑会在生成后自动被骑乘"},
    {"生物实体基础威胁度选择框", ControlKind::CheckBox, TipWrap::None, "威胁度将令实体选择对自身造成伤害最多的实体为目标\r\n每个对实体造成伤害的实体都会在威胁表中累积威胁值\r\n造成的伤害越多, 累积的威胁值越高\r\n实体总是以威胁值最高的实体为目标\r\n其它实体的威胁值超过当前目标后, 实体才会更换目标\r\n目标死亡或离开后, 它的威胁值会从威胁表中移除\r\n技能可以用 threat 机制增减目标的威胁值\r\n搭配AI自定义实体的目标选择使用效果更佳"},
    {"生物实体基础受伤间隔选择框", ControlKind::CheckBox, TipWrap::None, "受伤间隔将令其它实体对自身造成伤害后,在一段时间内无法再次对自身造成伤害\r\n默认间隔为 10 tick (0.5秒), 可用实体选项 NoDamageTicks 修改"},
    {"生物实体基础BOSS血条BOSS血条功能开关选择框", ControlKind::CheckBox, TipWrap::None, "Boss血条允许您创建一个形似末影龙与凋灵的血条,并提供一系列可选项"},
    {"生物实体基础自定义击杀玩家信息编辑框", ControlKind::EditBox, TipWrap::None, "自定义击杀玩家后被击杀玩家所显示的聊天框信息,实体可拥有多条击杀信息(击杀玩家后随机选取其中一条作为提示)"},
    {"生物实体_伤害调整_提示_标签", ControlKind::Label, TipWrap::None, "当一个伤害来源对应的调整值为1时,这和原版没有差别\r\n调整值大于1时, 该来源造成的伤害会被放大\r\n[举例: 2 即受到双倍伤害]\r\n调整值小于1时, 该来源造成的伤害会被减少\r\n[举例: 0.5 即只受到一半伤害]\r\n调整值为0时, 实体免疫该来源的伤害\r\n调整值为负数时, 该来源的伤害会转为治疗实体\r\n[举例: -1 即受到的伤害全部转为回复生命]\r\n格式: 伤害来源 调整值\r\n[举例:  - FIRE_TICK 0]\r\n即实体不会受到着火的持续伤害"},
    {"生物实体_装备_提示_标签", ControlKind::Label, TipWrap::None, "可以是MythicMobs物品或原版物品"},
}};
// clang-format on

}  // namespace mm::shell
