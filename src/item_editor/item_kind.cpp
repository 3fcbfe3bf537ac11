#include "item_editor/item_kind.h"

#include "item_editor/item_format.h"
#include "item_editor/item_names.h"
#include "item_editor/item_pages.h"
#include "item_editor/item_reader.h"
#include "item_editor/item_text.h"
#include "reader/reading_pipeline.h"

namespace mm::item_editor {

const editor::EditorKind item_kind {
    .key = "item",
    .folder = "Items",
    .header_line = "#**Mythicmobs物品配置生成**禁止删除本行**检测用**",
    .name_box = item_names::name_box,
    .preview_box = item_names::preview_box,
    .preview_button = item_names::preview_button,
    .save_button = "预览配置物品配置生成配置按钮",
    .read_radio = "读取配置项物品配置单选框",
    .required_boxes = {item_names::name_box, item_names::id_box},
    .required_message = "红色字体为必填项",
    .main_page = 1,
    .sub_pages = item_names::item_pages,
    .load_message = "物品配置文件载入成功,开始分析文件",
    .warning = "未检测到正确的本辅助生成的物品配置",
    .install = install_item_pages,
    .reset = reset_item_editor,
    .build_text = refresh_item_preview,
    .read_values = read_item_values,
    .read_dropped = reader::read_config_file,
};

}  // namespace mm::item_editor
