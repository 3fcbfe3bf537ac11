#pragma once

// Saving generated files, opening data folders and receiving dropped files.

#include "shell/editor_window.h"

#include <array>
#include <string_view>

namespace mm::shell {

namespace save_names {
inline constexpr std::string_view open_folder_button = "打开按钮";
inline constexpr std::string_view drop_target = "拖放对象1";
inline constexpr std::string_view skill_preview = "预览配置技能预览编辑框";
inline constexpr std::string_view mob_radio = "读取配置项生物实体单选框";
inline constexpr std::string_view item_radio = "读取配置项物品配置单选框";
inline constexpr std::string_view droptable_radio = "读取配置项掉落表单选框";
inline constexpr std::string_view skill_radio = "读取配置项技能单选框";
}  // namespace save_names

inline constexpr std::string_view saved_message = "配置以生成";
// Added to the saved message when the written file does not parse as YAML.
inline constexpr std::string_view unloadable_message = "但该文件不是有效的YAML，插件将无法载入它。解析停在第";
inline constexpr std::string_view unloadable_line_message = "行：";
inline constexpr std::string_view drop_notice = "清除相对应的配置内容,并读取相对应的配置文件";
inline constexpr std::string_view bad_name_message = "名称不能用作文件名：";
inline constexpr std::string_view write_failed_message = "配置未能生成，无法写入文件：";
inline constexpr std::string_view saved_extension = ".yml";

// One "生成配置" button: what must be filled in, where the file goes and what it holds.
struct SaveKind {
    std::string_view kind;
    std::string_view button;
    std::array<std::string_view, 2> required_boxes;  // an empty name ends the list
    std::string_view required_message;
    std::string_view folder;  // in the program's directory
    std::string_view name_box;
    std::string_view preview_box;
};

// clang-format off
inline constexpr std::array<SaveKind, 3> save_kinds = {{
    {"mob", "预览配置生物实体生成配置按钮", {"生物实体基础实体名编辑框", ""}, "红色字体为必填项", "Mobs", "生物实体基础实体名编辑框", "预览配置生物实体预览编辑框"},
    {"item", "预览配置物品配置生成配置按钮", {"物品配置基础内部名编辑框", "物品配置基础物品ID编辑框"}, "红色字体为必填项", "Items", "物品配置基础内部名编辑框", "预览配置物品配置预览编辑框"},
    {"droptable", "预览配置掉落表生成配置按钮", {"掉落表基础掉落表内部名编辑框", ""}, "红色标题为必填项", "DropTables", "掉落表基础掉落表内部名编辑框", "预览配置掉落表预览编辑框"},
}};
// clang-format on

// Whether every control the kind's save reads is in the window, as an edit box, and its button is there.
bool save_kind_is_built(const ui::Window& window, const SaveKind& kind);

// Shows the required-field message, stops silently on an empty preview, or writes the preview into
// the kind's folder as "<name>.yml" and shows "配置以生成"; a name that cannot be a file name or a
// failed write is reported and nothing is written. A written file that does not parse as YAML is
// kept, and the message says so with the line where parsing stopped.
void save_generated_file(const EditorContext& context, const SaveKind& kind);

// Opens the data folder of the kind chosen with the "读取配置项" radio boxes.
void on_open_folder_clicked(const EditorContext& context);

// Keeps the dropped text, announces the drop and hands it to the chosen kind's reader.
void on_file_dropped(const EditorContext& context, const std::string& paths);

void install_save_and_drop(const EditorContext& context);

}  // namespace mm::shell
