#include "mob_editor/mob_kind.h"

#include "mob_editor/mob_ai_pages.h"
#include "mob_editor/mob_base_pages.h"
#include "mob_editor/mob_drops_damage_pages.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_general_options.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/mob_reader.h"
#include "mob_editor/mob_specific_options.h"
#include "mob_editor/mob_text.h"
#include "reader/reading_pipeline.h"

namespace mm::mob_editor {

namespace {

void install_mob_pages(const editor::EditorContext& context)
{
    install_mob_base_pages(context);
    install_mob_general_options(context);
    install_mob_specific_options(context);
    install_mob_ai_pages(context);
    install_mob_drops_damage_pages(context);
    for (const editor::ListSectionControls* list : mob_list_sections)
        editor::install_list_section(context.window, *list, refresh_mob_preview);
}

void read_mob_file_values(ui::Window& window, const editor::FileLines& lines)
{
    read_mob_values(window, lines);
}

}  // namespace

const editor::EditorKind mob_kind {
    .key = "mob",
    .folder = "Mobs",
    .header_line = mob_header_line,
    .name_box = mob_names::name_box.text(),
    .preview_box = mob_names::preview_box.text(),
    .preview_button = mob_names::preview_button.text(),
    .save_button = mob_names::save_button.text(),
    .read_radio = mob_names::read_radio.text(),
    .required_boxes = {mob_names::name_box.text(), ""},
    .required_message = "红色字体为必填项",
    .main_page = 0,
    .sub_pages = mob_names::mob_pages.text(),
    .load_message = "",
    .warning = "未检测到正确的本辅助生成的生物实体",
    .install = install_mob_pages,
    .reset = reset_mob_editor,
    .build_text = refresh_mob_preview,
    .read_values = read_mob_file_values,
    .read_dropped = reader::read_config_file,
};

}  // namespace mm::mob_editor
