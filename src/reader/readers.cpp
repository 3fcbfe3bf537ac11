#include "reader/readers.h"

#include "reader/mob_reader.h"
#include "reader/mob_reader_texts.h"
#include "reader/reader_kinds.h"
#include "reader/reading_pipeline.h"

namespace mm::reader {

void read_item_config_file(const shell::EditorContext& context)
{
    read_config_file(context, reader_kinds[item_kind]);
}

// The AI readers keep their last line's texts in the program's object when the context has one.
void read_mob_config_file(const shell::EditorContext& context)
{
    MobReaderTexts call_texts;
    MobReaderTexts& texts = context.mob_reader_texts ? *context.mob_reader_texts : call_texts;
    read_config_file(context, reader_kinds[mob_kind],
                     [&texts](ui::Window& window, const FileLines& lines) { read_mob_values(window, lines, texts); });
}

void read_droptable_config_file(const shell::EditorContext& context)
{
    read_config_file(context, reader_kinds[droptable_kind]);
}

}  // namespace mm::reader
