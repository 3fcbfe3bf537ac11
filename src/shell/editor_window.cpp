/*
 * Runs the install function of the frame, each page group and the save-and-drop part once, handing
 * all of them the same context.
 */
#include "shell/editor_window.h"

#include "droptable_editor/droptable_pages.h"
#include "item_editor/item_pages.h"
#include "mob_editor/mob_ai_pages.h"
#include "mob_editor/mob_base_pages.h"
#include "mob_editor/mob_drops_damage_pages.h"
#include "mob_editor/mob_general_options.h"
#include "mob_editor/mob_specific_options.h"
#include "shell/editor_frame.h"
#include "shell/save_and_drop.h"
#include "tools/tool_pages.h"

namespace mm::shell {

void install_editor_window(const EditorContext& context)
{
    // The created handler registered here keeps a copy of the context, which holds references, so
    // the window, desktop services and dropped-path string must outlive it.
    install_editor_frame(context);
    mob_editor::install_mob_base_pages(context);
    mob_editor::install_mob_general_options(context);
    mob_editor::install_mob_specific_options(context);
    mob_editor::install_mob_ai_pages(context);
    mob_editor::install_mob_drops_damage_pages(context);
    item_editor::install_item_pages(context);
    droptable_editor::install_droptable_pages(context);
    tools::install_tool_pages(context);
    install_save_and_drop(context);
}

}  // namespace mm::shell
