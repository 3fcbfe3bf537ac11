#pragma once

// Saving generated files, opening data folders and receiving dropped files.

#include "editor/editor_context.h"
#include "editor/editor_kind.h"

#include <string_view>

namespace mm::shell {

namespace save_names {
inline constexpr ui::ButtonName open_folder_button {"打开按钮"};
inline constexpr ui::DropTargetName drop_target {"拖放对象1"};
}  // namespace save_names

inline constexpr std::string_view saved_message = "配置以生成";
// Added to the saved message when the written file does not load as the plug-in loads it.
inline constexpr std::string_view unloadable_message = "但该文件不是有效的YAML，插件将无法载入它。解析停在第";
inline constexpr std::string_view unloadable_line_message = "行：";
inline constexpr std::string_view drop_notice = "清除相对应的配置内容,并读取相对应的配置文件";
inline constexpr std::string_view bad_name_message = "名称不能用作文件名：";
inline constexpr std::string_view write_failed_message = "配置未能生成，无法写入文件：";
inline constexpr std::string_view saved_extension = ".yml";

// Whether every control the kind's save reads is in the window, as an edit box, and its button is there.
bool save_kind_is_built(const ui::Window& window, const editor::EditorKind& kind);

// Shows the required-field message, stops silently on an empty preview, or writes the preview into
// the kind's folder as "<name>.yml" and shows "配置以生成"; a name that cannot be a file name or a
// failed write is reported and nothing is written. A written file that the plug-in would not load
// as the typed name (yaml_problem) is kept, and the message says so with the line where loading
// stops.
void save_generated_file(const editor::EditorContext& context, const editor::EditorKind& kind);

// Opens the data folder of the kind chosen with the "读取配置项" radio boxes.
void on_open_folder_clicked(const editor::EditorContext& context);

// Announces the drop and hands the dropped text to the chosen kind's reader.
void on_file_dropped(const editor::EditorContext& context, const std::string& paths);

void install_save_and_drop(const editor::EditorContext& context);

}  // namespace mm::shell
