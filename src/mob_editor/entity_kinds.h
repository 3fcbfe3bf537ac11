#pragma once

// The entity kind list, held in two hidden multi-line boxes of the editor window: line i of the
// English box and line i of the Chinese box name the same kind, and i is also its index in the two
// kind combo boxes.

#include "ui/window.h"

#include <optional>
#include <string>
#include <vector>

namespace mm::mob_editor {

struct EntityKind {
    std::string key;  // as written into the mob text, e.g. "ALLAY"
    std::string name;  // as shown in the combo boxes, e.g. "悦灵"
};

// The Chinese names in list order.
std::vector<std::string> entity_kind_names(const ui::Window& window);

// The kind at a 0-based index, or nothing when the index is -1 or beyond either list.
std::optional<EntityKind> entity_kind_at(const ui::Window& window, int index);

}  // namespace mm::mob_editor
