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

// Line `index` of a multi-line box's text, the same piece as common::split_text(text, "\r\n")
// gives, found without splitting the whole text: the mob text is rebuilt after every write the
// reader makes, and each rebuild looks up two kinds in boxes of about a hundred lines.
std::optional<std::string_view> line_at(std::string_view text, std::size_t index)
{
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find(common::crlf, from);
        if (end == std::string_view::npos)
            end = text.size();
        if (index == 0)
            return text.substr(from, end - from);
        --index;
        from = end + common::crlf.size();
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
