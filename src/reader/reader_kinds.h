/*
 * Ties each kind of generated file to the functions and texts that read it back, so that one
 * pipeline serves items, mobs and drop tables. The entry points pick a row by index and hand it to
 * read_config_file.
 */
#pragma once

// The reader kinds, one row per kind of generated file.

#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"
#include "droptable_editor/droptable_text.h"
#include "item_editor/item_names.h"
#include "item_editor/item_text.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/mob_tables.h"
#include "mob_editor/mob_text.h"
#include "reader/droptable_reader.h"
#include "reader/item_reader.h"
#include "reader/mob_reader.h"
#include "reader/reading_pipeline.h"

#include <array>

namespace mm::reader {

// Unscoped, so a value indexes reader_kinds without a cast. The numbers are row positions:
// reordering the rows or the enumerators alone would read a file as the wrong kind.
enum ReaderKindIndex : std::size_t { item_kind = 0,
                                     mob_kind = 1,
                                     droptable_kind = 2 };

// The bare 1, 0 and 2 inside the rows are not these positions: the item row stands at 0 but holds
// 1.
inline constexpr std::array<ReaderKind, 3> reader_kinds = {{
    {"#**Mythicmobs物品配置生成**禁止删除本行**检测用**", reset_item_editor, item_editor::item_names::preview_box, 1, item_editor::item_names::item_pages, "物品配置文件载入成功,开始分析文件", "未检测到正确的本辅助生成的物品配置", read_item_values, item_editor::refresh_item_preview},
    {mob_editor::mob_header_line, reset_mob_editor, mob_editor::mob_names::preview_box, 0, mob_editor::mob_names::mob_pages, "", "未检测到正确的本辅助生成的生物实体", read_mob_values, mob_editor::refresh_mob_preview},
    {droptable_editor::droptable_header_line, reset_droptable_editor, droptable_editor::droptable_names::preview_box, 2, droptable_editor::droptable_names::droptable_pages, "掉落表文件载入成功,开始分析文件", "未检测到正确的本辅助生成的掉落表", read_droptable_values, droptable_editor::refresh_droptable_preview},
}};

}  // namespace mm::reader
