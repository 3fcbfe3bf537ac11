#include "reader/readers.h"

#include "reader/reader_kinds.h"
#include "reader/reading_pipeline.h"

namespace mm::reader {

void read_item_config_file(const shell::EditorContext& context)
{
    read_config_file(context, reader_kinds[item_kind]);
}

void read_mob_config_file(const shell::EditorContext& /*context*/)
{
}

void read_droptable_config_file(const shell::EditorContext& context)
{
    read_config_file(context, reader_kinds[droptable_kind]);
}

}  // namespace mm::reader
