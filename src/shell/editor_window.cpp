#include "shell/editor_window.h"

#include "shell/editor_frame.h"
#include "shell/editor_kinds.h"
#include "shell/save_and_drop.h"

namespace mm::shell {

void install_editor_window(const editor::EditorContext& context)
{
    install_editor_frame(context);
    for (const editor::EditorKind* kind : editor_kinds) {
        if (kind->install)
            kind->install(context);
    }
    install_save_and_drop(context);
}

}  // namespace mm::shell
