#include "mob_editor/entity_kinds.h"

#include "common/text.h"
#include "mob_editor/mob_names.h"

#include <cstddef>
#include <string_view>

namespace mm::mob_editor {

namespace {

const std::string& text_of(const ui::Window& window, ui::EditBoxName box)
{
    return window.edit_box(box).text();
}

// Line `index` of a multi-line box's text, found without splitting the whole text: the mob text
// is rebuilt after every write the reader makes, and each rebuild looks up two kinds in boxes of
// about a hundred lines.
std::optional<std::string_view> line_at(std::string_view text, std::size_t index)
{
    for (const std::string_view line : common::CrlfLines(text)) {
        if (index-- == 0)
            return line;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> entity_kind_names(const ui::Window& window)
{
    return common::split_text(text_of(window, mob_names::kind_names_box), common::crlf);
}

std::optional<EntityKind> entity_kind_at(const ui::Window& window, int index)
{
    if (index < 0)
        return std::nullopt;
    const auto at = static_cast<std::size_t>(index);
    std::optional<std::string_view> key = line_at(text_of(window, mob_names::kind_keys_box), at);
    std::optional<std::string_view> name = line_at(text_of(window, mob_names::kind_names_box), at);
    if (!key || !name)
        return std::nullopt;
    return EntityKind {std::string(*key), std::string(*name)};
}

}  // namespace mm::mob_editor
