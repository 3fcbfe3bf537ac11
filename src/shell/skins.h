#pragma once

// Latest-version text and window skins. Not available in this build: the hooks keep their place in
// start-up and do nothing.

#include "ui/window.h"

namespace mm::shell {

void create_skin_loader();
void load_skin_library();
void release_skin_loader();
void on_start_window_created(ui::Window& start_window);
void on_skin_confirm_clicked(ui::Window& start_window);

}  // namespace mm::shell
