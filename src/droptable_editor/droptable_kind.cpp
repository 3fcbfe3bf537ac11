/*
 * Describes the drop-table editor as one constant record of names, messages and functions. Its
 * functions cover the whole cycle: install wires the pages, reset and read_values empty and fill
 * them, and build_text turns their controls into the preview text.
 */
#include "droptable_editor/droptable_kind.h"

#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"
#include "droptable_editor/droptable_pages.h"
#include "droptable_editor/droptable_reader.h"
#include "droptable_editor/droptable_text.h"
#include "reader/reading_pipeline.h"

namespace mm::droptable_editor {

// Designated initializers must keep the order in which EditorKind declares its fields. The extern
// declaration in the header gives this const object external linkage.
const editor::EditorKind droptable_kind {
    .key = "droptable",
    .folder = "DropTables",
    .header_line = droptable_header_line,
    .name_box = droptable_names::name_box,
    .preview_box = droptable_names::preview_box,
    .preview_button = droptable_names::preview_button,
    .save_button = "预览配置掉落表生成配置按钮",
    .read_radio = "读取配置项掉落表单选框",
    .required_boxes = {droptable_names::name_box, ""},
    .required_message = "红色标题为必填项",
    .main_page = 2,
    .sub_pages = droptable_names::droptable_pages,
    .load_message = "掉落表文件载入成功,开始分析文件",
    .warning = "未检测到正确的本辅助生成的掉落表",
    .install = install_droptable_pages,
    .reset = reset_droptable_editor,
    .build_text = refresh_droptable_preview,
    .read_values = read_droptable_values,
    .read_dropped = reader::read_config_file,
};

}  // namespace mm::droptable_editor
