/*
 * Builds the item file's text from the item page's controls and puts it in the preview box.
 * refresh_item_preview appends the header line to one string, then passes that string to each
 * section writer in turn: base fields and lore, attributes, the copied list sections, hide flags.
 * The writers only read the window and append to the string, so the order of the calls is the
 * order of the text. A section without input adds nothing.
 */
#include "item_editor/item_text.h"

#include "common/markers.h"
#include "common/text.h"
#include "editor/section_text.h"
#include "item_editor/item_format.h"
#include "item_editor/item_lines.h"
#include "item_editor/item_names.h"
#include "item_editor/item_tables.h"

#include <string>
#include <string_view>

namespace mm::item_editor {

namespace {

void write_item_base_lines(const ui::Window& window, std::string& out)
{
    editor::append_field_lines(out, window, item_base_fields);
    const std::string& lore = window.edit_box(item_names::lore_box).text();
    // Without lore, neither the header nor the end line is written. Lore of two lines gives four:
    // header, two prefixed pieces, end.
    if (lore.empty())
        return;
    common::append_line(out, lore_header);
    for (const std::string& piece : common::split_text(lore, common::crlf))
        common::append_line(out, editor::field_line(lore_line_prefix, piece, lore_line_suffix));
    common::append_line(out, lore_end);
}

// The header follows the display lists, each slot block its own YAML list.
void write_item_attributes_section(const ui::Window& window, std::string& out)
{
    // One filled display list is enough for the header, while the blocks below look only at the
    // YAML lists. A slot's two lists must therefore be filled and emptied together, or a header
    // could stand without blocks.
    bool any = false;
    for (const AttributeSlot& slot : attribute_slots) {
        if (window.list_box(slot.display_list).count() > 0) {
            any = true;
            break;
        }
    }
    if (!any)
        return;
    common::append_line(out, common::section_header(attributes_key, attributes_title));
    for (const AttributeSlot& slot : attribute_slots) {
        const ui::ListBox& yaml = window.list_box(slot.yaml_list);
        if (yaml.count() == 0)
            continue;
        common::append_line(out, attribute_block_header(slot));
        editor::append_list_lines(out, yaml);
        common::append_line(out, attribute_block_end(slot));
    }
}

void write_list_section(const ui::Window& window, std::string& out, const ItemListSection& section)
{
    editor::append_list_section(out, window, section.key, section.title, section.lists.display, section.lists.yaml);
}

void write_item_hide_section(const ui::Window& window, std::string& out)
{
    // This first pass keeps the title and end line from enclosing nothing; the second writes the
    // checked flags in table order.
    bool any = false;
    for (const HideFlag& flag : hide_flags) {
        if (window.radio_box(flag.hide_radio).checked()) {
            any = true;
            break;
        }
    }
    if (!any)
        return;
    common::append_line(out, common::section_header(hide_key, hide_title));
    for (const HideFlag& flag : hide_flags) {
        if (window.radio_box(flag.hide_radio).checked())
            common::append_line(out, hide_line(flag));
    }
    common::append_line(out, common::section_end(hide_title));
}

}  // namespace

void refresh_item_preview(ui::Window& window)
{
    // The whole text is built first and written once: the box's change handler (if any) then sees
    // the finished text, never a half-written one.
    std::string text = editor::text_with_room_of(window.edit_box(item_names::preview_box));
    common::append_line(text, item_header_line);
    write_item_base_lines(window, text);
    write_item_attributes_section(window, text);
    for (const ItemListSection* section : copied_sections)
        write_list_section(window, text, *section);
    write_item_hide_section(window, text);
    window.edit_box(item_names::preview_box).set_text(std::move(text));
}

}  // namespace mm::item_editor
