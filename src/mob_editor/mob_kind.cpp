#include "mob_editor/mob_kind.h"

#include "mob_editor/entity_kinds.h"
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

// The option combo boxes of the first entity kind and of the first option group, and both kind
// combo boxes filled with the Chinese kind names, the first selected.
void on_mob_pages_created(ui::Window& window)
{
    fill_option_combos(window);
    ui::ComboBox& kinds = window.combo_box(mob_names::kind_combo);
    ui::ComboBox& disguise_kinds = window.combo_box(mob_names::disguise_kind_combo);
    for (const std::string& name : entity_kind_names(window)) {
        kinds.add_item(name);
        disguise_kinds.add_item(name);
    }
    kinds.set_selected(0);
    disguise_kinds.set_selected(0);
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
    .name_box = mob_names::name_box,
    .preview_box = mob_names::preview_box,
    .preview_button = mob_names::preview_button,
    .save_button = mob_names::save_button,
    .read_radio = mob_names::read_radio,
    .required_boxes = {mob_names::name_box, ""},
    .required_message = "红色字体为必填项",
    .main_page = 0,
    .sub_pages = mob_names::mob_pages,
    .load_message = "",
    .warning = "未检测到正确的本辅助生成的生物实体",
    .install = install_mob_pages,
    .created = on_mob_pages_created,
    .reset = reset_mob_editor,
    .build_text = refresh_mob_preview,
    .read_values = read_mob_file_values,
    .current_spellings = mob_text_in_current_spellings,
    .read_dropped = reader::read_config_file,
};

}  // namespace mm::mob_editor
