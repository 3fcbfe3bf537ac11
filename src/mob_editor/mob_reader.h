#pragma once

// The mob reader: a generated mob text cut back into the mob pages, section by section in the
// order of the mob text.

#include "editor/editor_kind.h"
#include "mob_editor/mob_reader_texts.h"
#include "ui/window.h"

#include <string>
#include <string_view>

namespace mm::mob_editor {

// Empties the mob pages' edit boxes, unchecks the module, disguise and boss-bar switches, hides the
// boss-bar fields, puts the disguise back to a player and clears every list section. Combo
// selections stay; the preview is left to the caller.
void reset_mob_editor(ui::Window& window);

// Every mob value cut out of the parse buffer: the name, the type, the base keys, then each
// section the buffer holds. The AI readers keep their last line's texts in `texts`.
void read_mob_values(ui::Window& window, const editor::FileLines& lines, MobReaderTexts& texts);
// As above, with texts that last for this read only.
void read_mob_values(ui::Window& window, const editor::FileLines& lines);

// The text with the keys that files written before spelt as the tables then did ("SNIFFET",
// "CREAMYT", "CARTOGROPHER", "IItemHead") spelt as the plug-in knows them; only those keys, where
// the mob text writes them, are touched.
std::string mob_text_in_current_spellings(std::string_view text);

}  // namespace mm::mob_editor
