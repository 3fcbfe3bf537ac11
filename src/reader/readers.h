#pragma once

// The configuration readers: a dropped file of the kind chosen with the "读取配置项" radio boxes is
// loaded back into that kind's pages. Each reads the last dropped file path of the context.

#include "shell/editor_window.h"

namespace mm::reader {

void read_item_config_file(const shell::EditorContext& context);
void read_mob_config_file(const shell::EditorContext& context);
void read_droptable_config_file(const shell::EditorContext& context);

}  // namespace mm::reader
