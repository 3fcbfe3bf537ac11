#include "mob_editor/entity_kinds.h"

#include "common/text.h"
#include "mob_editor/mob_names.h"

#include <cstddef>

namespace mm::mob_editor {

namespace {

std::vector<std::string> lines_of(const ui::Window& window, ui::EditBoxName box)
{
    return common::split_text(window.edit_box(box).text(), "\r\n");
}

}  // namespace

std::vector<std::string> entity_kind_names(const ui::Window& window)
{
    return lines_of(window, mob_names::kind_names_box);
}

std::optional<EntityKind> entity_kind_at(const ui::Window& window, int index)
{
    if (index < 0)
        return std::nullopt;
    std::vector<std::string> keys = lines_of(window, mob_names::kind_keys_box);
    std::vector<std::string> names = lines_of(window, mob_names::kind_names_box);
    auto at = static_cast<std::size_t>(index);
    if (at >= keys.size() || at >= names.size())
        return std::nullopt;
    return EntityKind {std::move(keys[at]), std::move(names[at])};
}

}  // namespace mm::mob_editor
