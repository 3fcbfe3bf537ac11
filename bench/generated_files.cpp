/*
 * Builds mob and drop table files of a requested size as text in memory. Sample lines depend on
 * nothing but a running index, so equal arguments give equal text. For a mob file the fixed lines
 * are counted first and the rest is divided among the list sections; a drop table grows until it
 * reaches its byte count. One helper ends each line with CR LF, so one call to it is one line of
 * the result.
 */
#include "generated_files.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace mm::bench {

namespace {

void line(std::string& out, std::string_view text)
{
    out.append(text);
    out.append("\r\n");
}

std::string number(int i)
{
    return std::to_string(i);
}

// One list section of the mob text: header, body lines made from their index, end marker.
struct MobSection {
    std::string_view header;
    std::string_view end;
    std::string (*body)(int i);
};

// Kill messages must stay first: mob_file_text places the options right after the section at index
// 0.
const std::array<MobSection, 5> mob_sections = {{
    {"  KillMessages:  #[自定义击杀玩家信息]***", "#[自定义击杀玩家信息内容]***",
     [](int i) { return "  - '骷髅王击败了 <target.name> 第" + number(i) + "次'  #[自定义击杀玩家信息]***"; }},
    {"  AIGoalSelectors:  #[AI自定义实体的行动]***", "#[AI自定义实体的行动内容]***",
     [](int i) { return "  - patrol " + number(i) + ",64," + number(i % 97) + ";0,64,0;  #[[仅限生物可用]在指定地点之间巡逻]***"; }},
    {"  AITargetSelectors:  #[AI自定义实体的目标选择]***", "#[AI自定义实体的目标选择内容]***",
     [](int i) { return "  - SpecificFaction{f=阵营" + number(i) + "}  #[[拥有阵营的实体可用]目标是指定阵营中的任何实体]***"; }},
    {"  Drops:  #[掉落物]***", "#[掉落物内容]***",
     [](int i) {
         switch (i % 3) {
         case 0: return "  - exp " + number(i) + " 0.5  #[给予原版经验]***";
         case 1: return "  - cmd{c=\"say 骷髅王倒下了 " + number(i) + "\"} 1 1  #[在控制台执行命令]***";
         default: return "  - DIAMOND 1-" + number(i) + " 0.75  #[掉落 原版物品]***";
         }
     }},
    {"  DamageModifiers:  #[伤害调整]***", "#[伤害调整内容]***",
     [](int i) { return "  - CRAMMING 0." + number(i % 9 + 1) + "  #[[伤害调整]实体挤压所造成的伤害]***"; }},
}};

// The options as a list section of its own, for a mob with every section.
const MobSection options_section = {"  Options:  #[设置实体选项]***", "#[设置实体选项内容]***", [](int i) {
                                        switch (i % 3) {
                                        // Only multiples of 3 arrive here, so the speeds cycle
                                        // through 0.1, 0.4 and 0.7 (i = 0, 3, 6), and i = 9 gives
                                        // 0.1 again.
                                        case 0: return "    MovementSpeed: 0." + number(i % 9 + 1) + "  #[[通用]移动速度]***";
                                        case 1: return "    FollowRange: " + number(i % 97 + 1) + "  #[[通用]跟踪范围]***";
                                        // The explicit std::string gives all returns of this
                                        // lambda the same type; a bare literal would break the
                                        // return type deduction.
                                        default: return std::string("    Glowing: true  #[[通用]出生后是否保持发光]***");
                                        }
                                    }};

// The sections of fixed fields, written before and after the list sections.
constexpr std::array<std::string_view, 16> fixed_sections_before = {
    "  Faction: undead  #[阵营名]***",
    "  Mount: SkeletonHorse  #[坐骑]***",
    "  Modules:  #[威胁度/受伤间隔]***",
    "    ThreatTable: true  #[威胁度]***",
    "#[威胁度/受伤间隔内容]***",
    "  Disguise: BABY_ZOMBIE setDynamicName true  #[[伪装]种类=幼年僵尸+令实体显示它的显示名]***",
    "  BossBar:  #[BOSS血条]***",
    "    Enabled: true  #[是否开启]***",
    "    Title: '&4骷髅王'  #[血条标题]***",
    "    Range: 64  #[血条显示范围]***",
    "    Color: RED  #[血条颜色=红色]***",
    "    Style: SEGMENTED_6  #[血条样式=分6段]***",
    "    CreateFog: false  #[是否创造迷雾效果]***",
    "    DarkenSky: false  #[是否改变天气为阴天]***",
    "    PlayMusic: false  #[是否播放音]***",
    "#[BOSS血条内容]***",
};
// The declared size enters the line count in mob_file_text. A size larger than the list would add
// empty views, written out as blank lines.
constexpr std::array<std::string_view, 9> fixed_sections_after = {
    "  Equipment:  #[装备]***",
    "  - DIAMOND_HELMET HEAD  #[[装备]头部装备]***",
    "#[装备内容]***",
    "  LevelModifiers:  #[等级调整]***",
    "    Health: 10  #[[等级调整]实体血量]***",
    "#[等级调整内容]***",
    "  Attribute:  #[设置生物的AP属性]***",
    "  - \"物理伤害: 10\"  #[AP属性]***",
    "#[设置生物的AP属性内容]***",
};

// Drop lines of each kind a drop table offers, with the amount made from the line's index.
std::string drop_line(int i)
{
    const std::string n = number(i);
    // The last kind first appears at index 11, giving 1-11, and case 2 starts at 2-2, so no range
    // runs backwards.
    switch (i % 12) {
    case 0: return "  - skillapi-exp " + n + " 1  #[给予插件 SkillAPI 的经验]***";
    case 1: return "  - oraxen sword" + n + " 1 0.5  #[给予插件 Oraxen 的物品]***";
    case 2: return "  - mcmmo-exp 2-" + n + " 0.25  #[给予插件 McMMO 的经验]***";
    case 3: return "  - exp " + n + " 0.5  #[给予原版经验]***";
    case 4: return "  - money " + n + " 0.1  #[给予金钱[需经济插件]]***";
    case 5: return "  - 冰霜之剑" + n + " 1 1  #[掉落 Mythicmobs物品]***";
    case 6: return "  - phatloot loot" + n + " 1 1  #[掉落 PhatLoot 物品]***";
    case 7: return "  - cmd{c=\"give {player} " + n + " diamond\"} 1 0.3  #[在控制台执行命令]***";
    case 8: return "  - mmoitems{type=SWORD;id=CUTLASS" + n + "} 1 0.3  #[掉落 MMOItems 物品]***";
    case 9: return "  - mythicmob{type=SkeletonKing" + n + "} 1 0.01  #[在当前位置生成指定实体[支持Mythic实体]]***";
    case 10: return "  - ns:ruby" + n + " 2 1  #[掉落 ItemsAdder 物品]***";
    default: return "  - DIAMOND 1-" + n + " 0.75  #[掉落 原版物品]***";
    }
}

}  // namespace

std::string mob_file_text(int lines, bool every_section)
{
    std::string out;
    line(out, "#**Mythicmobs生物实体生成**禁止删除本行**检测用**");
    line(out, "骷髅王:  #[实体名]***");
    line(out, "  Type: SKELETON  #[种类=骷髅]***");
    line(out, "  Display: '&6骷髅王'  #[实体显示名]***");
    line(out, "  Health: 200  #[实体血量]***");
    line(out, "  Damage: 7.5  #[实体近战伤害]***");
    line(out, "  Armor: 10  #[护甲]***");
    // The list sections in the builder's order; the options follow the kill messages.
    std::vector<const MobSection*> sections;
    for (const MobSection& section : mob_sections) {
        sections.push_back(&section);
        // True only right after the first section is pushed, so the options enter once, in second
        // place, and the list has six sections instead of five.
        if (every_section && sections.size() == 1)
            sections.push_back(&options_section);
    }
    // Counts the seven lines written above and must change with them, or the total misses the
    // requested number.
    int fixed_lines = 7;
    if (every_section) {
        for (std::string_view text : fixed_sections_before)
            line(out, text);
        fixed_lines += static_cast<int>(fixed_sections_before.size() + fixed_sections_after.size());
    } else {
        fixed_lines += 4;
    }
    const int count_of_sections = static_cast<int>(sections.size());
    // Header and end marker take two lines per section. For 1000 lines and five sections, 1000 -
    // 11 - 10 leaves 979 body lines.
    const int body = lines - fixed_lines - 2 * count_of_sections;
    for (int s = 0; s < count_of_sections; ++s) {
        const MobSection& section = *sections[static_cast<std::size_t>(s)];
        // The remainder goes to the first sections: 979 is 195 each with 4 left over, so four
        // sections get 196 lines and the last gets 195. Each section keeps at least one body line,
        // so a request below 26 lines (50 with every section) still yields that many.
        const int count = std::max(1, body / count_of_sections + (s < body % count_of_sections ? 1 : 0));
        line(out, section.header);
        for (int i = 0; i < count; ++i)
            line(out, section.body(i));
        line(out, section.end);
        if (s == 0 && !every_section) {
            line(out, "  Options:  #[设置实体选项]***");
            line(out, "    Glowing: true  #[[通用]出生后是否保持发光]***");
            line(out, "    MovementSpeed: 0.3  #[[通用]移动速度]***");
            line(out, "#[设置实体选项内容]***");
        }
    }
    if (every_section) {
        for (std::string_view text : fixed_sections_after)
            line(out, text);
    }
    return out;
}

std::string droptable_file_text(std::size_t bytes)
{
    std::string out;
    // The extra 256 bytes hold the line that crosses the limit and the end marker, so the text is
    // not moved while it grows.
    out.reserve(bytes + 256);
    line(out, "#**Mythicmobs掉落表生成**禁止删除本行**检测用**");
    line(out, "全部掉落:  #[掉落表内部名]***");
    line(out, "  Drops:  #[掉落物]***");
    // The size is tested before each line, so the text may end past the requested bytes by part of
    // a line plus the end marker. If the three lines above already reach the limit, no drop line
    // is written.
    for (int i = 0; out.size() < bytes; ++i)
        line(out, drop_line(i));
    line(out, "#[掉落物内容]***");
    return out;
}

}  // namespace mm::bench
