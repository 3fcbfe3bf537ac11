#include "mob_editor/mob_text.h"

#include "common/markers.h"
#include "common/text.h"
#include "editor/section_text.h"
#include "mob_editor/entity_kinds.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/mob_tables.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace mm::mob_editor {

namespace names = mob_names;

namespace {

const std::string& text_of(const ui::Window& window, std::string_view box)
{
    return window.edit_box(box).text();
}

bool checked(const ui::Window& window, std::string_view box)
{
    return window.check_box(box).checked();
}

std::string_view true_or_false(bool value)
{
    return value ? "true" : "false";
}

// The line of a combo's index from its table, or nothing for an index outside it.
template <std::size_t N>
void append_choice(std::string& out, const std::array<BossBarChoice, N>& table, int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < N)
        common::append_line(out, table[static_cast<std::size_t>(index)].line);
}

// A section of value lines written only when at least one of its boxes is not empty.
template <std::size_t N>
void append_value_section(std::string& out, const ui::Window& window, std::string_view key, std::string_view title,
                          const std::array<ValueLine, N>& rows)
{
    bool any = std::any_of(rows.begin(), rows.end(), [&](const ValueLine& row) { return !text_of(window, row.box).empty(); });
    if (!any)
        return;
    common::append_line(out, common::section_header(key, title));
    editor::append_field_lines(out, window, rows);
    common::append_line(out, common::section_end(title));
}

bool is_pose_line(std::string_view line)
{
    return std::any_of(pose_markers.begin(), pose_markers.end(),
                       [&](std::string_view marker) { return line.find(marker) != std::string_view::npos; });
}

void append_copied_section(std::string& out, const ui::Window& window, const CopiedSection& section)
{
    const ui::ListBox& yaml = window.list_box(section.yaml);
    int deciding = section.display.empty() ? yaml.count() : window.list_box(section.display).count();
    if (deciding == 0)
        return;
    common::append_line(out, common::section_header(section.key, section.title));
    bool pose_written = false;
    for (const std::string& line : yaml.items()) {
        if (section.pose_rule && !pose_written && is_pose_line(line)) {
            common::append_line(out, pose_header_line);
            pose_written = true;
        }
        common::append_line(out, line);
    }
    common::append_line(out, common::section_end(section.title));
}

void append_name_and_kind(std::string& out, const ui::Window& window)
{
    const std::string& name = text_of(window, names::name_box);
    if (!name.empty())
        common::append_line(out, name + ":  #[实体名]***");
    if (auto kind = entity_kind_at(window, window.combo_box(names::kind_combo).selected()))
        common::append_line(out, "  Type: " + kind->key + "  #[种类=" + kind->name + "]***");
}

void append_modules(std::string& out, const ui::Window& window)
{
    bool threat = checked(window, names::threat_check);
    bool immunity = checked(window, names::immunity_check);
    if (!threat && !immunity)
        return;
    constexpr std::string_view title = "威胁度/受伤间隔";
    common::append_line(out, common::section_header("Modules", title));
    if (threat)
        common::append_line(out, "    ThreatTable: true  #[威胁度]***");
    if (immunity)
        common::append_line(out, "    ImmunityTable: true  #[受伤间隔]***");
    common::append_line(out, common::section_end(title));
}

void append_disguise(std::string& out, const ui::Window& window)
{
    bool dynamic_name = checked(window, names::disguise_dynamic_name_check);
    const std::string& player = text_of(window, names::disguise_player_box);
    if (window.radio_box(names::disguise_player_radio).checked() && !player.empty()) {
        if (dynamic_name)
            common::append_line(out, "  Disguise: player " + player + " setDynamicName true  #[[伪装]伪装玩家+令实体显示它的显示名]***");
        else
            common::append_line(out, "  Disguise: player " + player + "  #[[伪装]伪装玩家]***");
    }
    if (!window.radio_box(names::disguise_kind_radio).checked())
        return;
    if (auto kind = entity_kind_at(window, window.combo_box(names::disguise_kind_combo).selected())) {
        if (dynamic_name)
            common::append_line(out, "  Disguise: " + kind->key + " setDynamicName true  #[[伪装]种类=" + kind->name + "+令实体显示它的显示名]***");
        else
            common::append_line(out, "  Disguise: " + kind->key + "  #[[伪装]种类=" + kind->name + "]***");
    }
}

void append_boss_bar(std::string& out, const ui::Window& window)
{
    if (!checked(window, names::boss_bar_switch))
        return;
    constexpr std::string_view title = "BOSS血条";
    common::append_line(out, common::section_header("BossBar", title));
    common::append_line(out, std::string("    Enabled: ").append(true_or_false(checked(window, names::boss_bar_enabled_check))).append("  #[是否开启]***"));
    editor::append_field_line(out, "    Title: '", text_of(window, names::boss_bar_title_box), "'  #[血条标题]***");
    const std::string& range = text_of(window, names::boss_bar_range_box);
    if (!range.empty())
        common::append_line(out, "    Range: " + range + "  #[血条显示范围]***");
    append_choice(out, boss_bar_colours, window.combo_box(names::boss_bar_colour_combo).selected());
    append_choice(out, boss_bar_styles, window.combo_box(names::boss_bar_style_combo).selected());
    common::append_line(out, std::string("    CreateFog: ").append(true_or_false(checked(window, names::boss_bar_fog_check))).append("  #[是否创造迷雾效果]***"));
    common::append_line(out, std::string("    DarkenSky: ").append(true_or_false(checked(window, names::boss_bar_darken_check))).append("  #[是否改变天气为阴天]***"));
    // The comment is one character shorter than the box's caption; the mob reader looks for it so.
    common::append_line(out, std::string("    PlayMusic: ").append(true_or_false(checked(window, names::boss_bar_music_check))).append("  #[是否播放音]***"));
    common::append_line(out, common::section_end(title));
}

void append_kill_messages(std::string& out, const ui::Window& window)
{
    const ui::ListBox& messages = window.list_box(names::kill_message_list);
    if (messages.count() == 0)
        return;
    constexpr std::string_view title = "自定义击杀玩家信息";
    common::append_line(out, common::section_header("KillMessages", title));
    for (const std::string& message : messages.items())
        common::append_line(out, editor::field_line("  - '", message, "'  #[自定义击杀玩家信息]***"));
    common::append_line(out, common::section_end(title));
}

// Each line of the box, split at CR LF, becomes one quoted entry; a final line end adds none.
void append_attributes(std::string& out, const ui::Window& window)
{
    const std::string& text = text_of(window, names::attribute_box);
    if (text.empty())
        return;
    constexpr std::string_view title = "设置生物的AP属性";
    common::append_line(out, common::section_header("Attribute", title));
    for (const std::string& piece : common::split_text(text, "\r\n"))
        common::append_line(out, "  - \"" + piece + "\"  #[AP属性]***");
    common::append_line(out, common::section_end(title));
}

}  // namespace

std::string build_mob_text(const ui::Window& window)
{
    std::string out;
    common::append_line(out, mob_header_line);
    append_name_and_kind(out, window);
    editor::append_field_lines(out, window, base_keys);
    append_modules(out, window);
    append_disguise(out, window);
    append_boss_bar(out, window);
    append_kill_messages(out, window);
    for (const CopiedSection& section : copied_sections)
        append_copied_section(out, window, section);
    append_value_section(out, window, "Equipment", "装备", equipment_slots);
    append_value_section(out, window, "LevelModifiers", "等级调整", level_modifiers);
    append_attributes(out, window);
    return out;
}

void refresh_mob_preview(ui::Window& window)
{
    ui::EditBox& preview = window.edit_box(names::preview_box);
    preview.set_text("");
    preview.append(build_mob_text(window));
}

}  // namespace mm::mob_editor
