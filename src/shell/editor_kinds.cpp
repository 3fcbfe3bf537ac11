#include "shell/editor_kinds.h"

#include "common/encoding.h"
#include "droptable_editor/droptable_kind.h"
#include "item_editor/item_kind.h"
#include "mob_editor/mob_kind.h"
#include "reader/reading_pipeline.h"
#include "shell/file_saving.h"
#include "tools/tool_pages.h"

namespace mm::shell {

namespace {

// An unreadable file or one that is not UTF-8 gives an empty box.
void show_skill_file(const editor::EditorContext& context, const editor::EditorKind& kind, std::string_view paths)
{
    const common::Result<std::string> file = common::read_text_file(text_path(paths));
    context.window.edit_box(kind.preview_box).set_text(file ? common::text_before_nul(file.value()) : std::string());
}

}  // namespace

const editor::EditorKind skill_kind {
    .key = "skill",
    .folder = "Skills",
    .preview_box = "预览配置技能预览编辑框",
    .read_radio = "读取配置项技能单选框",
    .main_page = 3,
    .read_dropped = show_skill_file,
};

const std::array<const editor::EditorKind*, 5> editor_kinds = {
    &mob_editor::mob_kind,
    &item_editor::item_kind,
    &droptable_editor::droptable_kind,
    &skill_kind,
    &tools::command_kind,
};

}  // namespace mm::shell
